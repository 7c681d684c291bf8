// What the window program says where it finds no desktop: both languages, the display
// variables, and an example for korvelin-mass that runs as shown with the user's separator.
#include <gtest/gtest.h>

#include <string>

#include "no_desktop.h"

namespace korvelin::ui {
namespace {

TEST(NoDesktopMessage, EndsWithTheCompanionsExampleInTheUsersSeparator) {
    const struct {
        const char* separator;
        const char* exampleEnd;
    } cases[] = {
        {".",
         "    $ korvelin-mass 57 3 1000 7.85\n"
         "    Труба 57x3 L=1000 мм Масса 19.966 кг\n"},
        {",",
         "    $ korvelin-mass 57 3 1000 7,85\n"
         "    Труба 57x3 L=1000 мм Масса 19,966 кг\n"},
        {"٫",
         "    $ korvelin-mass 57 3 1000 7٫85\n"
         "    Труба 57x3 L=1000 мм Масса 19٫966 кг\n"},
    };
    for (const auto& c : cases) {
        const std::string message = noDesktopMessage(*DecimalSeparator::fromUtf8(c.separator));
        EXPECT_TRUE(message.ends_with(c.exampleEnd)) << "separator " << c.separator << ":\n"
                                                     << message;
    }
}

TEST(NoDesktopMessage, SaysWhatIsNeededInRussianAndInEnglish) {
    const std::string message = noDesktopMessage(DecimalSeparator{});
    for (const char* part : {"графический рабочий стол", "graphical desktop", "DISPLAY (X11)",
                             "WAYLAND_DISPLAY (Wayland)", "Без рабочего стола те же строки",
                             "Without one, korvelin-mass gives the same lines"}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << " missing from:\n" << message;
    }
}

}  // namespace
}  // namespace korvelin::ui
