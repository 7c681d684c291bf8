// The about box `OProgr1`: created hidden at start-up and shown modally on each About request;
// the same window serves every showing.
#pragma once

#include <windows.h>

#include "about_box_rules.h"
#include "form_controls.h"
#include "message_loop.h"

namespace korvelin::win32 {

class TOProgr1 : public KeyPreview {
  public:
    explicit TOProgr1(HWND owner);
    ~TOProgr1() override;
    TOProgr1(const TOProgr1&) = delete;
    TOProgr1& operator=(const TOProgr1&) = delete;

    HWND handle() const { return window_; }

    // Shows the box modally over `over` as `showing` says (centred on the monitor of `over`
    // when it gives no place) and returns how it was when it closed.
    ui::AboutClosing showModal(HWND over, const ui::AboutShowing& showing);

    bool previewKey(const MSG& message) override;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void setPicture(int dpi);
    void close();
    HWND control(ui::AboutControl control) const;

    HWND window_ = nullptr;
    FormControls controls_;
    HBITMAP picture_ = nullptr;
    HWND focus_ = nullptr;
    bool open_ = false;
};

}  // namespace korvelin::win32
