// A key press as the window's rules see it, whatever platform delivered it.
#pragma once

namespace korvelin::ui {

// The keys the rules act on; a view reports every other key as Other. Enter is either Enter key
// (main or keypad). Q is the key that gives Q on the user's layout, or the key in the place of
// Q when the layout gives a letter of another script there (Й on a Russian one).
enum class Key { Enter, Tab, Escape, Left, Right, Up, Down, F1, Q, Other };

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool altGr = false;  // counts as Alt
};

struct KeyPress {
    Key key = Key::Other;
    Modifiers modifiers;
};

bool isAltHeld(const Modifiers& modifiers);
// Ctrl alone: neither Shift nor Alt, AltGr counting as Alt.
bool isCtrlAlone(const Modifiers& modifiers);
// No Shift, Ctrl or Alt held.
bool hasNoModifier(const Modifiers& modifiers);

bool isArrow(Key key);

}  // namespace korvelin::ui
