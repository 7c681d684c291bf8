// The program's three boxes: what each one shows, whichever platform draws it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "keys.h"

namespace korvelin::ui {

enum class BoxKind {
    Plain,         // the warnings: the application title as caption, no icon
    Error,         // the conversion failure: caption "Error", the error icon
    DefaultError,  // an error that escaped a handler: the title, the stop icon, the sound
};

enum class BoxIcon { None, Error, Stop };

// One box as a view shows it: over the main window, which takes no input while it is open; one
// "OK" button, centred by its whole frame. Not named MessageBox: <windows.h> makes that a macro,
// which would give the type another name in the Win32 view than in the core.
struct BoxDescription {
    BoxKind kind = BoxKind::Plain;
    std::string caption;
    std::string text;  // as shown, before wrapping
    BoxIcon icon = BoxIcon::None;
    bool sound = false;  // the system's sound for the icon; the program's own dialogs are silent

    friend bool operator==(const BoxDescription&, const BoxDescription&) = default;
};

// The caption of the platform's own button, in English like "Error".
inline constexpr std::string_view kOkCaption = "OK";

// The default error box's text has a period added unless the message already ends in one.
BoxDescription messageBox(BoxKind kind, std::string_view message,
                          std::string_view applicationTitle);

enum class BoxKeyAction {
    PassOn,  // the button's own handling goes on (Space presses OK)
    Ignore,  // taken, and nothing happens
    Close,   // closes the box, as OK does
};

// A key pressed in an open message box: OK answers Enter and Escape alike, whatever the
// modifiers; Tab has nowhere else to go, and F1 means nothing.
BoxKeyAction messageBoxKeyDown(const KeyPress& key);

// The default error box for an error that escaped a handler: what() of a standard exception, a
// fixed text for anything else.
BoxDescription escapedErrorBox(const std::exception_ptr& error, std::string_view applicationTitle);

}  // namespace korvelin::ui
