// The application title: the caption of the plain and default error boxes and the name the
// desktop shows for the program.
#pragma once

#include <string>
#include <string_view>

namespace korvelin::ui {

// The program file's name (UTF-8) without its directory, `/` and `\` alike, cut at its first
// ".", every character after the first in lower case: "C:\\KORV\\CALC.EXE" gives "Calc".
std::string applicationTitleFromPath(std::string_view programFilePath);

}  // namespace korvelin::ui
