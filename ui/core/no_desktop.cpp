/*
 * Builds the text for a failed start from a fixed bilingual explanation and a sample whose result
 * line is calculated at run time.
 */
#include "no_desktop.h"

#include <string_view>

#include "mass_calculation.h"

namespace korvelin::ui {

namespace {

constexpr std::string_view explanation =
    "Корвелину нужен графический рабочий стол, а открыть его не удалось:\n"
    "переменная DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) не задана или\n"
    "указывает на недоступный дисплей. Без рабочего стола те же строки\n"
    "выдаёт korvelin-mass, например:\n"
    "\n"
    "Korvelin needs a graphical desktop and could not open one: DISPLAY (X11)\n"
    "or WAYLAND_DISPLAY (Wayland) is unset or names a display that cannot be\n"
    "reached. Without one, korvelin-mass gives the same lines, for example:\n"
    "\n";

}  // namespace

std::string noDesktopMessage(DecimalSeparator separator) {
    // The density carries the caller's separator, so a comma gives "7,85"; the same strings feed
    // both the command line and calculate(), which keeps the printed command and its result in
    // step.
    const MassInputs example{"57", "3", "1000", "7" + std::string(separator.utf8()) + "85"};
    std::string message(explanation);
    message += "    $ korvelin-mass " + example.outerDiameter + " " + example.innerDiameter + " " +
               example.length + " " + example.density + "\n";
    message += "    " + calculate(example, separator).text + "\n";
    return message;
}

}  // namespace korvelin::ui
