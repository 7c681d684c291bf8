// What the program says where it cannot open a window: the graphical desktop it needs, and the
// command-line companion that gives the same lines without one.
#pragma once

#include <string>

#include "decimal_separator.h"

namespace korvelin::ui {

// The exit status of the window program that found no desktop to open.
inline constexpr int noDesktopExitStatus = 1;

// The explanation, in Russian and then in English, naming DISPLAY and WAYLAND_DISPLAY, and a
// worked example for korvelin-mass, written with the given decimal separator (the user's, so
// that the example runs as shown), as an indented command line starting "$ korvelin-mass "
// and the line that command prints. Every line ends with a line feed.
std::string noDesktopMessage(DecimalSeparator separator);

}  // namespace korvelin::ui
