// The window core as the page's script sees it: the forms to build the controls from, the main
// window's rules driving a FormView the page implements, the about box's keys and placement, and
// the boxes' line wrapping. Controls, keys and outcomes cross as their names, so the script never
// carries a number that would have to match an enum here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "about_box_rules.h"
#include "app_title.h"
#include "boxes.h"
#include "controls.h"
#include "form_description.h"
#include "keys.h"
#include "main_window_rules.h"
#include "message_wrap.h"
#include "regional_separator.h"

namespace korvelin::web {

namespace {

using emscripten::val;

// A JS string of UTF-8 text: embind decodes std::string as UTF-8.
val text(std::string_view utf8) {
    return val(std::string(utf8));
}

template <typename Enum, std::size_t N>
std::optional<Enum> byName(const std::array<std::pair<std::string_view, Enum>, N>& names,
                           std::string_view name) {
    for (const auto& [candidate, value] : names) {
        if (candidate == name) {
            return value;
        }
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, Enum>, N>& names, Enum value) {
    for (const auto& [name, candidate] : names) {
        if (candidate == value) {
            return name;
        }
    }
    return {};
}

constexpr std::array<std::pair<std::string_view, ui::Key>, 9> kKeyNames{{
    {"Enter", ui::Key::Enter},
    {"Tab", ui::Key::Tab},
    {"Escape", ui::Key::Escape},
    {"Left", ui::Key::Left},
    {"Right", ui::Key::Right},
    {"Up", ui::Key::Up},
    {"Down", ui::Key::Down},
    {"F1", ui::Key::F1},
    {"Q", ui::Key::Q},
}};

constexpr std::array<std::pair<std::string_view, ui::ControlKind>, 6> kKindNames{{
    {"Label", ui::ControlKind::Label},
    {"Edit", ui::ControlKind::Edit},
    {"Memo", ui::ControlKind::Memo},
    {"Button", ui::ControlKind::Button},
    {"Panel", ui::ControlKind::Panel},
    {"Picture", ui::ControlKind::Picture},
}};

constexpr std::array<std::pair<std::string_view, ui::BoxKind>, 3> kBoxKindNames{{
    {"Plain", ui::BoxKind::Plain},
    {"Error", ui::BoxKind::Error},
    {"DefaultError", ui::BoxKind::DefaultError},
}};

constexpr std::array<std::pair<std::string_view, ui::BoxIcon>, 3> kIconNames{{
    {"None", ui::BoxIcon::None},
    {"Error", ui::BoxIcon::Error},
    {"Stop", ui::BoxIcon::Stop},
}};

constexpr std::array<std::pair<std::string_view, ui::AboutKeyAction>, 4> kAboutActionNames{{
    {"PassOn", ui::AboutKeyAction::PassOn},
    {"Ignore", ui::AboutKeyAction::Ignore},
    {"Accept", ui::AboutKeyAction::Accept},
    {"Reject", ui::AboutKeyAction::Reject},
}};

std::optional<ui::Control> controlNamed(std::string_view name) {
    return ui::indexNamed<ui::Control>(ui::kMainControls, name);
}

// A key as the page reports it: {key: "Enter", shift, ctrl, alt, altGr}; a name the rules do
// not act on is Other.
ui::KeyPress keyPressOf(const val& key) {
    const std::string name = key["key"].as<std::string>();
    return {byName(kKeyNames, name).value_or(ui::Key::Other),
            {.shift = key["shift"].as<bool>(),
             .ctrl = key["ctrl"].as<bool>(),
             .alt = key["alt"].as<bool>(),
             .altGr = key["altGr"].as<bool>()}};
}

std::string cssColour(ui::Colour colour) {
    const ui::Rgb rgb = ui::classicRgb(colour);
    return "rgb(" + std::to_string(rgb.red) + " " + std::to_string(rgb.green) + " " +
           std::to_string(rgb.blue) + ")";
}

val controlObject(const ui::ControlDescription& control) {
    val object = val::object();
    object.set("name", text(control.name));
    object.set("kind", text(nameOf(kKindNames, control.kind)));
    object.set("left", control.left);
    object.set("top", control.top);
    object.set("width", control.width);
    object.set("height", control.height);
    object.set("caption", text(ui::shownCaption(control)));
    object.set("tabOrder", control.tabOrder);
    object.set("fontHeight", control.fontHeight);
    object.set("parent", control.parent);
    object.set("background", cssColour(control.background));
    object.set("colour", cssColour(control.text));
    object.set("frameless", control.frameless);
    object.set("wordWrap", control.wordWrap);
    object.set("isDefault", control.isDefault);
    object.set("accessibleName", text(control.accessibleName));
    return object;
}

val buddiesArray(std::span<const ui::Buddy> buddies) {
    val array = val::array();
    for (const ui::Buddy& buddy : buddies) {
        val pair = val::object();
        pair.set("label", buddy.label);
        pair.set("control", buddy.control);
        array.call<void>("push", pair);
    }
    return array;
}

val formObject(const ui::FormDescription& form) {
    val object = val::object();
    object.set("name", text(form.name));
    object.set("caption", text(form.caption));
    object.set("clientWidth", form.clientWidth);
    object.set("clientHeight", form.clientHeight);
    object.set("fontHeight", form.fontHeight);
    object.set("background", cssColour(form.background));
    val controls = val::array();
    for (const ui::ControlDescription& control : form.controls) {
        controls.call<void>("push", controlObject(control));
    }
    object.set("controls", controls);
    val menu = val::array();
    for (const ui::MenuItemDescription& item : form.menu) {
        val entry = val::object();
        entry.set("name", text(item.name));
        entry.set("caption", text(item.caption));
        menu.call<void>("push", entry);
    }
    object.set("menu", menu);
    object.set("buddies", buddiesArray(form.buddies));
    object.set("descriptions", buddiesArray(form.descriptions));
    return object;
}

val messageBoxLayoutObject(const ui::MessageBoxLayout& layout) {
    val object = val::object();
    object.set("margin", layout.margin);
    object.set("bottomMargin", layout.bottomMargin);
    object.set("iconSize", layout.iconSize);
    object.set("iconGap", layout.iconGap);
    object.set("buttonGap", layout.buttonGap);
    object.set("buttonWidth", layout.buttonWidth);
    object.set("buttonHeight", layout.buttonHeight);
    object.set("fontHeight", layout.fontHeight);
    object.set("background", cssColour(layout.background));
    object.set("okCaption", text(ui::kOkCaption));
    return object;
}

val frameObject(const ui::WindowFrame& frame) {
    val object = val::object();
    object.set("border", frame.border);
    object.set("titleBarHeight", frame.titleBarHeight);
    object.set("menuBarHeight", frame.menuBarHeight);
    return object;
}

// The forms as designed, for the page to build its controls from.
val forms() {
    val object = val::object();
    object.set("main", formObject(ui::kMainForm));
    object.set("about", formObject(ui::kAboutForm));
    object.set("messageBox", messageBoxLayoutObject(ui::kMessageBoxLayout));
    object.set("frame", frameObject(ui::kWindowFrame));
    object.set("tabOrder", [] {
        val order = val::array();
        for (ui::Control control : ui::kTabOrder) {
            order.call<void>("push", text(ui::controlName(control)));
        }
        return order;
    }());
    return object;
}

val boxObject(const ui::BoxDescription& box) {
    val object = val::object();
    object.set("kind", text(nameOf(kBoxKindNames, box.kind)));
    object.set("caption", text(box.caption));
    object.set("text", text(box.text));
    object.set("icon", text(nameOf(kIconNames, box.icon)));
    object.set("sound", box.sound);
    return object;
}

// The FormView of the page: each call goes to the page's object, by the control's designer name.
class PageView final : public ui::FormView {
  public:
    explicit PageView(val page) : page_(std::move(page)) {}

    std::string fieldText(ui::Control field) const override {
        return page_.call<std::string>("fieldText", name(field));
    }
    void clearField(ui::Control field) override { page_.call<void>("clearField", name(field)); }
    std::optional<ui::Control> focusedControl() const override {
        const val focused = page_.call<val>("focusedControl");
        if (!focused.isString()) {
            return std::nullopt;
        }
        return controlNamed(focused.as<std::string>());
    }
    void setFocus(ui::Control control) override { page_.call<void>("setFocus", name(control)); }
    void selectAll(ui::Control field) override { page_.call<void>("selectAll", name(field)); }
    void appendResultLine(std::string_view line) override {
        page_.call<void>("appendResultLine", text(line));
    }
    void clearResults() override { page_.call<void>("clearResults"); }
    void showBox(const ui::BoxDescription& box) override {
        page_.call<void>("showBox", boxObject(box));
    }
    void showAbout() override { page_.call<void>("showAbout"); }
    void terminate() override { page_.call<void>("terminate"); }

  private:
    static val name(ui::Control control) { return text(ui::controlName(control)); }

    val page_;
};

// The main window's rules over the page's view, with the separator of the browser's language.
class PageWindow {
  public:
    PageWindow(val page, const std::string& programName)
        : view_(std::move(page)),
          title_(ui::applicationTitleFromPath(programName)),
          rules_(view_, regionalDecimalSeparator, title_) {}

    void buttonClicked(const std::string& button) {
        if (const auto control = controlNamed(button)) {
            rules_.buttonClicked(*control);
        }
    }
    void menuItemChosen(const std::string& name) {
        if (const auto item = ui::indexNamed<ui::MenuItem>(ui::kMainMenu, name)) {
            rules_.menuItemChosen(*item);
        }
    }
    bool keyDown(const std::string& focused, const val& key) {
        const auto control = controlNamed(focused);
        return control && rules_.keyDown(*control, keyPressOf(key));
    }
    void settingsChanged() { rules_.settingsChanged(); }
    std::string applicationTitle() const { return title_; }

  private:
    PageView view_;
    std::string title_;
    ui::MainWindowRules rules_;
};

std::string aboutBoxKeyDown(const std::string& focused, const val& key) {
    const ui::AboutControl control = ui::indexNamed<ui::AboutControl>(ui::kAboutControls, focused)
                                         .value_or(ui::AboutControl::Memo1);
    return std::string(nameOf(kAboutActionNames, ui::aboutBoxKeyDown(control, keyPressOf(key))));
}

// The lines of a box's text on a screen `screenWidth` wide; `measure` gives a text's width in
// the box's font, in the same units.
val messageLines(const std::string& message, val measure, int screenWidth) {
    const ui::TextWidth width = [&measure](std::string_view piece) {
        return measure(text(piece)).as<int>();
    };
    val lines = val::array();
    for (const std::string& line :
         ui::wrapMessageText(message, width, ui::messageLineWidth(screenWidth))) {
        lines.call<void>("push", text(line));
    }
    return lines;
}

// The separator of the browser's language as it is now, which the window reads too.
val decimalSeparator() {
    return text(regionalDecimalSeparator().utf8());
}

val centredFramePosition(int frameWidth, int frameHeight, int screenWidth, int screenHeight) {
    const ui::Point at =
        ui::centredFramePosition(frameWidth, frameHeight, {0, 0, screenWidth, screenHeight});
    val object = val::object();
    object.set("x", at.x);
    object.set("y", at.y);
    return object;
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvelin_window) {
    using namespace emscripten;
    function("forms", &forms);
    function("aboutBoxKeyDown", &aboutBoxKeyDown);
    function("messageLines", &messageLines);
    function("centredFramePosition", &centredFramePosition);
    function("decimalSeparator", &decimalSeparator);
    class_<PageWindow>("PageWindow")
        .constructor<val, const std::string&>()
        .function("buttonClicked", &PageWindow::buttonClicked)
        .function("menuItemChosen", &PageWindow::menuItemChosen)
        .function("keyDown", &PageWindow::keyDown)
        .function("settingsChanged", &PageWindow::settingsChanged)
        .function("applicationTitle", &PageWindow::applicationTitle);
    class_<ui::AboutBoxPlacement>("AboutBoxPlacement")
        .constructor<>()
        .function("centreBeforeShowing", &ui::AboutBoxPlacement::centreBeforeShowing);
}

}  // namespace korvelin::web
