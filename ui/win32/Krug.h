// The main window `Form1`: builds its controls from the form description, reports clicks,
// menu choices, key presses and settings changes to the window's rules, and carries out what
// they decide.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "form_controls.h"
#include "main_window_rules.h"
#include "message_loop.h"

namespace korvelin::win32 {

// What the main window asks of the application shell.
class Shell {
  public:
    virtual ~Shell() = default;
    // Shows the about box modally as `showing` says and returns how it was when it closed.
    virtual ui::AboutClosing showAbout(const ui::AboutShowing& showing) = 0;
    [[noreturn]] virtual void terminate() = 0;
};

class TForm1 : public ui::FormView, public KeyPreview {
  public:
    TForm1(HWND owner, Shell& shell, ui::SeparatorReader readSeparator, std::string title);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    void show();

    // ui::FormView
    std::string fieldText(ui::Control field) const override;
    void clearField(ui::Control field) override;
    std::optional<ui::Control> focusedControl() const override;
    void setFocus(ui::Control control) override;
    void selectAll(ui::Control field) override;
    std::optional<ui::TextSelection> selection(ui::Control control) const override;
    void select(ui::Control control, const ui::TextSelection& selection) override;
    void appendResultLine(std::string_view line) override;
    void clearResults() override;
    void showBox(const ui::BoxDescription& box) override;
    void showAbout(const ui::AboutShowing& showing) override;
    ui::Rect screen() const override;
    void terminate() override;

    bool previewKey(const MSG& message) override;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void command(WPARAM w, LPARAM l);
    void activated(WPARAM w);
    HWND control(ui::Control control) const;
    std::optional<ui::Control> controlOf(HWND handle) const;

    Shell& shell_;
    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    FormControls controls_;
    std::optional<ui::MainWindowRules> rules_;
    HWND focusWhenInactive_ = nullptr;
    UINT taskbarCreated_ = 0;
};

}  // namespace korvelin::win32
