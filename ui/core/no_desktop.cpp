/*
 * Builds the console text for a start without a desktop: a fixed bilingual explanation, then a
 * sample command and the line it gives. The sample's numbers are rewritten with the caller's
 * decimal separator before anything uses them, so the printed command and the calculation work
 * from the same strings.
 */
#include "no_desktop.h"

#include <string_view>

#include "mass_calculation.h"
#include "no_desktop_example.h"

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

// An argument of the example as the user types it: their separator in place of ".".
std::string inUsersSeparator(std::string_view argument, DecimalSeparator separator) {
    std::string written;
    for (const char c : argument) {
        // Other characters are copied byte by byte, so UTF-8 text comes through unchanged. With a
        // comma as the separator, "12.5" becomes "12,5".
        written += c == '.' ? separator.utf8() : std::string_view(&c, 1);
    }
    return written;
}

}  // namespace

std::string noDesktopMessage(DecimalSeparator separator) {
    const auto [outer, inner, length, density] = noDesktopExample;
    const MassInputs example{inUsersSeparator(outer, separator), inUsersSeparator(inner, separator),
                             inUsersSeparator(length, separator),
                             inUsersSeparator(density, separator)};
    std::string message(explanation);
    message += "    $ korvelin-mass " + example.outerDiameter + " " + example.innerDiameter + " " +
               example.length + " " + example.density + "\n";
    // The result is calculated here, not stored as text, so it follows any change to the example's
    // numbers or to the calculation.
    message += "    " + calculate(example, separator).text + "\n";
    return message;
}

}  // namespace korvelin::ui
