// How the window rules' values read in a failing test: by their names, not as bytes.
#pragma once

#include <ostream>
#include <string_view>

#include "about_box_rules.h"
#include "boxes.h"
#include "controls.h"
#include "entry_rules.h"
#include "keys.h"

// The controls' enums live beside their forms' tables, where GoogleTest looks for these.
namespace korvelin::ui::main_control {
// Gives GoogleTest readable text for the values these tests compare, which it finds by looking for
// PrintTo in the namespace of the value's type. Overloads for enums write a name; those for
// structs write their own punctuation and hand members to the enum overloads on the same stream.
// An overload called by another has to be declared above it.
inline void PrintTo(Control control, std::ostream* out) {
    *out << nameOf(control);
}
}  // namespace korvelin::ui::main_control

namespace korvelin::ui::about_control {
inline void PrintTo(AboutControl control, std::ostream* out) {
    *out << nameOf(control);
}
}  // namespace korvelin::ui::about_control

namespace korvelin::ui {

inline void PrintTo(BoxKind kind, std::ostream* out) {
    // Indexed by the enumerator's number without a check, so the names must keep the enum's order,
    // and an added enumerator needs its name here too.
    constexpr std::string_view names[] = {"Plain", "Error", "DefaultError"};
    *out << names[static_cast<int>(kind)];
}

inline void PrintTo(BoxIcon icon, std::ostream* out) {
    constexpr std::string_view names[] = {"None", "Error", "Stop"};
    *out << names[static_cast<int>(icon)];
}

// The «» marks show where a text ends, so stray blanks are visible. The box for an empty
// DefaultError message reads {DefaultError box, caption «Korvelin», text «.», icon Stop, sound}.
inline void PrintTo(const BoxDescription& box, std::ostream* out) {
    *out << "{";
    PrintTo(box.kind, out);
    *out << " box, caption «" << box.caption << "», text «" << box.text << "», icon ";
    PrintTo(box.icon, out);
    *out << (box.sound ? ", sound" : ", silent") << "}";
}

inline void PrintTo(Key key, std::ostream* out) {
    constexpr std::string_view names[] = {"Enter", "Tab",  "Escape", "Left", "Right",
                                          "Up",    "Down", "F1",     "Q",    "Other"};
    *out << names[static_cast<int>(key)];
}

// Writes nothing when no modifier is held; each name carries its own plus sign, so a key name can
// follow directly, as in Ctrl+Alt+Escape.
inline void PrintTo(const Modifiers& modifiers, std::ostream* out) {
    *out << (modifiers.ctrl ? "Ctrl+" : "") << (modifiers.shift ? "Shift+" : "")
         << (modifiers.alt ? "Alt+" : "") << (modifiers.altGr ? "AltGr+" : "");
}

inline void PrintTo(const KeyPress& key, std::ostream* out) {
    PrintTo(key.modifiers, out);
    PrintTo(key.key, out);
}

// A response that asks for nothing reads {box none, line none, focus stays}. An empty line reads
// «», which keeps it apart from no line at all. Of the box only kind and text appear, so a
// difference in caption, icon or sound does not show here.
inline void PrintTo(const Response& response, std::ostream* out) {
    *out << "{box ";
    if (response.box) {
        PrintTo(response.box->kind, out);
        *out << " «" << response.box->text << "»";
    } else {
        *out << "none";
    }
    *out << ", line " << (response.line ? "«" + *response.line + "»" : "none") << ", focus ";
    if (response.focus) {
        PrintTo(*response.focus, out);
    } else {
        *out << "stays";
    }
    *out << "}";
}

inline void PrintTo(AboutKeyAction action, std::ostream* out) {
    constexpr std::string_view names[] = {"PassOn", "Ignore", "Accept", "Reject", "MoveFocus"};
    *out << names[static_cast<int>(action)];
}

// The focus is written only for MoveFocus; with other actions, two responses that differ in focus
// alone read the same.
inline void PrintTo(const AboutKeyResponse& response, std::ostream* out) {
    PrintTo(response.action, out);
    if (response.action == AboutKeyAction::MoveFocus) {
        *out << " to ";
        PrintTo(response.focus, out);
    }
}

inline void PrintTo(BoxKeyAction action, std::ostream* out) {
    constexpr std::string_view names[] = {"PassOn", "Ignore", "Close"};
    *out << names[static_cast<int>(action)];
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

}  // namespace korvelin::ui
