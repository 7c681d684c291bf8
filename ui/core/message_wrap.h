// How the two message boxes lay their text out in lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvelin::ui {

// The width of a UTF-8 text as the box's font draws it, in the same units as the screen width.
using TextWidth = std::function<int(std::string_view)>;

// The widest a line of a box's text may be: half the width of the screen the box appears on.
int messageLineWidth(int screenWidth);

// Breaks the text into lines: a carriage return, a line feed or both start a new line, and each
// paragraph wraps at the blanks between words so that no line is wider than maxWidth; a word that
// alone is wider is broken between characters.
std::vector<std::string> wrapMessageText(std::string_view text, const TextWidth& width,
                                         int maxWidth);

}  // namespace korvelin::ui
