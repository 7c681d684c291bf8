// Everything the main window decides, on top of a view that only carries it out. A view builds
// the controls, reports clicks, menu choices, key presses and settings changes here, and does
// what it is told through FormView.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "about_box_rules.h"
#include "box_geometry.h"
#include "boxes.h"
#include "controls.h"
#include "decimal_separator.h"
#include "entry_rules.h"
#include "kept_work.h"
#include "keys.h"

namespace korvelin::ui {

// A control's selected text, in the platform's own units of text; start and end are equal where
// only the caret stands. Backward: the caret is at the start.
struct TextSelection {
    int start = 0;
    int end = 0;
    bool backward = false;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// What the rules ask of a window platform.
class FormView {
  public:
    virtual ~FormView() = default;

    // A field's text as typed, in UTF-8.
    virtual std::string fieldText(Control field) const = 0;
    virtual void clearField(Control field) = 0;
    // The control of the main window that has the keyboard focus, if any.
    virtual std::optional<Control> focusedControl() const = 0;
    virtual void setFocus(Control control) = 0;
    virtual void selectAll(Control field) = 0;
    // The selection in a field or the results list; none for a button.
    virtual std::optional<TextSelection> selection(Control control) const = 0;
    virtual void select(Control control, const TextSelection& selection) = 0;
    // Goes after the last line of Resultat1; the caret is put after it and the list scrolls to it.
    virtual void appendResultLine(std::string_view line) = 0;
    virtual void clearResults() = 0;
    // Opens the box over the main window and may return at once; once the box has closed,
    // however it closed, the view reports boxClosed(), before or after returning from here.
    virtual void showBox(const BoxDescription& box) = 0;
    // Opens the about box as `showing` says (centred by its frame when it gives no place) and
    // may return at once; once the box has closed the view reports aboutClosed().
    virtual void showAbout(const AboutShowing& showing) = 0;
    // The screen the main window stands on, in the units the boxes' frames are placed in.
    virtual Rect screen() const = 0;
    // Ends the process at once with exit code 0: no close events, no return to the event loop.
    virtual void terminate() = 0;
};

// Reads the user's decimal separator from the regional settings as they are now.
using SeparatorReader = std::function<DecimalSeparator()>;

// The box open over the main window, if any.
enum class OpenBox { None, Message, About };

// Never waits: a box is a request to the view, and what is to follow it (the focus given back
// to the control that had it, the handler's next step) waits in here until the view reports the
// box closed. While a box is open the main window's clicks, menu choices and keys are refused,
// and the box's own keys are decided here.
class MainWindowRules {
  public:
    // Reads the separator once here and again at each settingsChanged().
    MainWindowRules(FormView& view, SeparatorReader readSeparator, std::string applicationTitle);

    // A button's command, as a mouse click or Space runs it (RaschetClick, SbrosClick,
    // VyhodClick); Resultat1 and the fields have none.
    void buttonClicked(Control button);
    // Oprog1Click, VyhodClick.
    void menuItemChosen(MenuItem item);
    // A key pressed while `focused` has the focus, before the control's own handling. True when
    // the key is taken and goes no further: the platform's own handling of it must not run.
    // Every key that does anything is taken, F1 and Ctrl+Q included, and every key while a box
    // is open.
    bool keyDown(Control focused, const KeyPress& key);

    // A key pressed in the open message box; PassOn when none is open.
    BoxKeyAction boxKeyDown(const KeyPress& key) const;
    // A key pressed in the open about box while `focused` has the focus; PassOn when it is not
    // open.
    AboutKeyResponse aboutKeyDown(AboutControl focused, const KeyPress& key) const;
    // The message box shown last has closed: the focus goes back and the handler goes on.
    void boxClosed();
    // The about box has closed, as `closing` says; it opens so again next time.
    void aboutClosed(const AboutClosing& closing);
    OpenBox openBox() const { return open_; }
    // The regional settings changed: the next calculation and check read with what the reader
    // returns now.
    void settingsChanged();

    // Shows the default error box for an error that escaped a handler; after the open box, if
    // one is.
    void reportEscapedError(const std::exception_ptr& error);

    // From now on the work is kept in `keeper` after every change: a field edited, a result
    // listed; Reset and Exit forget it. What it kept before is shown again first, the focus on
    // the first field.
    void keepWorkIn(WorkKeeper& keeper);
    // The user changed a field's text.
    void fieldEdited();

  private:
    // A box and the focus move that follows it once it closes.
    struct PendingBox {
        BoxDescription box;
        std::optional<Control> focusAfter;
    };

    bool dialogKey(Control focused, const KeyPress& key);
    bool FormKeyDown(const KeyPress& key);
    void controlKeyDown(Control focused, const KeyPress& key);

    void RaschetClick();
    void SbrosClick();
    void VyhodClick();
    void Oprog1Click();

    void carryOut(const Response& response);
    void focusControl(Control control);
    void requestBox(PendingBox box);
    template <typename Show>
    void opening(OpenBox box, std::optional<Control> focusAfter, Show&& show);
    void openNextBox();
    void closed();

    template <typename Handler>
    void runGuarded(Handler&& handler);

    void keepWork();
    void forgetWork();

    FormView& view_;
    SeparatorReader readSeparator_;
    std::string title_;
    DecimalSeparator separator_;

    OpenBox open_ = OpenBox::None;
    // While a box is open: the control of the main window that had the focus, which gets it
    // back with its selection as it was, and where the focus goes after that.
    std::optional<Control> focusBack_;
    std::optional<TextSelection> selectionBack_;
    std::optional<Control> focusAfter_;
    // Boxes asked for while another was open, shown in turn.
    std::deque<PendingBox> waiting_;
    AboutBoxMemory about_;
    // Where the work is kept, if anywhere, and the lines listed since the list was last empty.
    WorkKeeper* keeper_ = nullptr;
    std::vector<std::string> listed_;
};

}  // namespace korvelin::ui
