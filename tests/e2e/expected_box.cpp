// Prints the box the window's rules ask for in one situation, for the end-to-end scripts to
// take their expected boxes from the rules rather than write the messages out themselves:
//   expected_box [--separator S] PROGRAM enter FIELD TEXT
//       Enter pressed in FIELD (a designer name) holding TEXT, the other fields empty;
//   expected_box [--separator S] PROGRAM calculate D d L GAMMA
//       Calculate clicked with the four fields holding these texts;
// PROGRAM is the program file the title comes from, S the decimal separator (default ".").
// The answer is shell assignments:
//   box_caption='...' box_lines=('...' ...) box_icon=None|Error|Stop
// with the lines as the box shows them where nothing needs wrapping; nothing and exit code 1
// when the rules ask for no box.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_title.h"
#include "message_wrap.h"
#include "recording_view.h"

namespace {

using korvelin::DecimalSeparator;
using korvelin::ui::BoxDescription;
using korvelin::ui::BoxIcon;
using korvelin::ui::Control;
using korvelin::ui::testing::RecordingView;

// A text the shell reads back as it is: in single quotes, each quote within closed and escaped.
std::string quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string_view iconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return "Error";
        case BoxIcon::Stop:
            return "Stop";
        case BoxIcon::None:
            break;
    }
    return "None";
}

void print(const BoxDescription& box) {
    const korvelin::ui::TextWidth noWidth = [](std::string_view) { return 0; };
    std::string lines;
    for (const std::string& line : korvelin::ui::wrapMessageText(box.text, noWidth, 1)) {
        lines += (lines.empty() ? "" : " ") + quoted(line);
    }
    std::printf("box_caption=%s\nbox_lines=(%s)\nbox_icon=%s\n", quoted(box.caption).c_str(),
                lines.c_str(), std::string(iconName(box.icon)).c_str());
}

std::optional<Control> fieldNamed(std::string_view name) {
    const std::optional<Control> control =
        korvelin::ui::indexNamed<Control>(korvelin::ui::kMainControls, name);
    for (const Control field : korvelin::ui::kFields) {
        if (control == field) {
            return field;
        }
    }
    return std::nullopt;
}

int usage() {
    std::fputs(
        "usage: expected_box [--separator S] PROGRAM enter FIELD TEXT\n"
        "       expected_box [--separator S] PROGRAM calculate D d L GAMMA\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    DecimalSeparator separator;
    if (arguments.size() >= 2 && arguments[0] == "--separator") {
        const auto given = DecimalSeparator::fromUtf8(arguments[1]);
        if (!given) {
            return usage();
        }
        separator = *given;
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 2) {
        return usage();
    }
    RecordingView view;
    korvelin::ui::MainWindowRules rules(
        view, [separator] { return separator; },
        korvelin::ui::applicationTitleFromPath(arguments[0]));
    const std::string& situation = arguments[1];
    if (situation == "enter" && arguments.size() == 4) {
        const std::optional<Control> field = fieldNamed(arguments[2]);
        if (!field) {
            return usage();
        }
        view.field(*field) = arguments[3];
        view.focused = *field;
        rules.keyDown(*field, {korvelin::ui::Key::Enter, {}});
    } else if (situation == "calculate" && arguments.size() == 6) {
        for (std::size_t i = 0; i < korvelin::ui::kFields.size(); ++i) {
            view.field(korvelin::ui::kFields[i]) = arguments[2 + i];
        }
        view.focused = Control::Raschet;
        rules.buttonClicked(Control::Raschet);
    } else {
        return usage();
    }
    if (view.boxes.empty()) {
        return 1;
    }
    print(view.boxes.front());
    return 0;
}
