// The window core as the page's script sees it: the forms to build the controls from, the main
// window's rules driving a FormView the page implements and deciding the keys of its boxes, and
// the boxes' line wrapping and centring. Controls, keys and outcomes cross as their names, so the
// script never carries a number that would have to match an enum here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "about_box_rules.h"
#include "app_title.h"
#include "box_geometry.h"
#include "boxes.h"
#include "controls.h"
#include "form_description.h"
#include "kept_work.h"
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

constexpr std::array<std::pair<std::string_view, ui::AboutKeyAction>, 5> kAboutActionNames{{
    {"PassOn", ui::AboutKeyAction::PassOn},
    {"Ignore", ui::AboutKeyAction::Ignore},
    {"Accept", ui::AboutKeyAction::Accept},
    {"Reject", ui::AboutKeyAction::Reject},
    {"MoveFocus", ui::AboutKeyAction::MoveFocus},
}};

constexpr std::array<std::pair<std::string_view, ui::BoxKeyAction>, 3> kBoxActionNames{{
    {"PassOn", ui::BoxKeyAction::PassOn},
    {"Ignore", ui::BoxKeyAction::Ignore},
    {"Close", ui::BoxKeyAction::Close},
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

// The designer names of the controls, in their order.
template <typename Controls>
val namesOf(const Controls& controls) {
    val names = val::array();
    for (const auto control : controls) {
        names.call<void>("push", text(nameOf(control)));
    }
    return names;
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
    object.set("boxFrame", frameObject(ui::kBoxFrame));
    object.set("tabOrder", namesOf(ui::kTabOrder));
    object.set("aboutTabOrder", namesOf(ui::aboutTabOrder()));
    // The controls the page gives a part of its own: the list the results go to, the about
    // box's picture and the button that closes it.
    object.set("resultsList", text(ui::controlName(ui::Control::Resultat1)));
    object.set("aboutPicture", text(ui::about_control::nameOf(ui::AboutControl::ProgramIcon)));
    object.set("aboutOk", text(ui::about_control::nameOf(ui::AboutControl::OKButton)));
    return object;
}

val pointObject(const ui::Point& point) {
    val object = val::object();
    object.set("x", point.x);
    object.set("y", point.y);
    return object;
}

// {x, y, width, height}, as the page gives a frame or a screen.
ui::Rect rectOf(const val& rect) {
    return {rect["x"].as<int>(), rect["y"].as<int>(), rect["width"].as<int>(),
            rect["height"].as<int>()};
}

ui::AboutControl aboutControlNamed(const std::string& name) {
    return ui::indexNamed<ui::AboutControl>(ui::kAboutControls, name)
        .value_or(ui::AboutControl::Memo1);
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
    std::optional<ui::TextSelection> selection(ui::Control control) const override {
        const val selected = page_.call<val>("selection", name(control));
        if (selected.isNull()) {
            return std::nullopt;
        }
        return ui::TextSelection{selected["start"].as<int>(), selected["end"].as<int>(),
                                 selected["backward"].as<bool>()};
    }
    void select(ui::Control control, const ui::TextSelection& selection) override {
        val object = val::object();
        object.set("start", selection.start);
        object.set("end", selection.end);
        object.set("backward", selection.backward);
        page_.call<void>("select", name(control), object);
    }
    void appendResultLine(std::string_view line) override {
        page_.call<void>("appendResultLine", text(line));
    }
    void clearResults() override { page_.call<void>("clearResults"); }
    void showBox(const ui::BoxDescription& box) override {
        page_.call<void>("showBox", boxObject(box));
    }
    void showAbout(const ui::AboutShowing& showing) override {
        val object = val::object();
        object.set("place", showing.place ? pointObject(*showing.place) : val::null());
        object.set("focus", text(ui::about_control::nameOf(showing.focus)));
        page_.call<void>("showAbout", object);
    }
    ui::Rect screen() const override { return rectOf(page_.call<val>("screen")); }
    void terminate() override { page_.call<void>("terminate"); }

  private:
    static val name(ui::Control control) { return text(ui::controlName(control)); }

    val page_;
};

// The page's store of the window's work: {fields: [four texts], results: [lines]} or null.
class PageKeeper final : public ui::WorkKeeper {
  public:
    explicit PageKeeper(val store) : store_(std::move(store)) {}

    std::optional<ui::KeptWork> kept() const override {
        const val work = store_.call<val>("kept");
        if (work.isNull()) {
            return std::nullopt;
        }
        ui::KeptWork kept;
        for (std::size_t i = 0; i < kept.fields.size(); ++i) {
            kept.fields[i] = work["fields"][i].as<std::string>();
        }
        const val results = work["results"];
        const int count = results["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            kept.results.push_back(results[i].as<std::string>());
        }
        return kept;
    }
    void keep(const ui::KeptWork& work) override {
        val fields = val::array();
        for (const std::string& field : work.fields) {
            fields.call<void>("push", text(field));
        }
        val results = val::array();
        for (const std::string& line : work.results) {
            results.call<void>("push", text(line));
        }
        val object = val::object();
        object.set("fields", fields);
        object.set("results", results);
        store_.call<void>("keep", object);
    }
    void forget() override { store_.call<void>("forget"); }
    void restoreField(ui::Control field, std::string_view fieldText) override {
        store_.call<void>("restoreField", text(ui::controlName(field)), text(fieldText));
    }

  private:
    val store_;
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
    // A key in the open message box: "PassOn", "Ignore" or "Close".
    std::string boxKeyDown(const val& key) const {
        return std::string(nameOf(kBoxActionNames, rules_.boxKeyDown(keyPressOf(key))));
    }
    // A key in the about box on the control named `focused`: {action, focus}.
    val aboutKeyDown(const std::string& focused, const val& key) const {
        const ui::AboutKeyResponse response =
            rules_.aboutKeyDown(aboutControlNamed(focused), keyPressOf(key));
        val object = val::object();
        object.set("action", text(nameOf(kAboutActionNames, response.action)));
        object.set("focus", text(ui::about_control::nameOf(response.focus)));
        return object;
    }
    void boxClosed() { rules_.boxClosed(); }
    // {focused: "Memo1", frame: {x, y, width, height}}, the frame as it stood before closing.
    void aboutClosed(const val& closing) {
        rules_.aboutClosed(
            {aboutControlNamed(closing["focused"].as<std::string>()), rectOf(closing["frame"])});
    }
    void settingsChanged() { rules_.settingsChanged(); }
    std::string applicationTitle() const { return title_; }
    // The window's work kept in `store` from now on, and what it kept shown again.
    void keepWorkIn(val store) {
        keeper_.emplace(std::move(store));
        rules_.keepWorkIn(*keeper_);
    }
    void fieldEdited() { rules_.fieldEdited(); }

  private:
    PageView view_;
    std::string title_;
    ui::MainWindowRules rules_;
    std::optional<PageKeeper> keeper_;
};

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

// Where a frame stands centred on `screen` ({x, y, width, height}).
val centredFramePosition(int frameWidth, int frameHeight, const val& screen) {
    return pointObject(ui::centredFramePosition(frameWidth, frameHeight, rectOf(screen)));
}

// Where an open box's `frame` stands once the screen has changed to `screen`.
val placeOnChangedScreen(const val& frame, bool movedByUser, const val& screen) {
    return pointObject(ui::placeOnChangedScreen(rectOf(frame), movedByUser, rectOf(screen)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvelin_window) {
    using namespace emscripten;
    function("forms", &forms);
    function("messageLines", &messageLines);
    function("centredFramePosition", &centredFramePosition);
    function("placeOnChangedScreen", &placeOnChangedScreen);
    function("decimalSeparator", &decimalSeparator);
    class_<PageWindow>("PageWindow")
        .constructor<val, const std::string&>()
        .function("buttonClicked", &PageWindow::buttonClicked)
        .function("menuItemChosen", &PageWindow::menuItemChosen)
        .function("keyDown", &PageWindow::keyDown)
        .function("boxKeyDown", &PageWindow::boxKeyDown)
        .function("aboutKeyDown", &PageWindow::aboutKeyDown)
        .function("boxClosed", &PageWindow::boxClosed)
        .function("aboutClosed", &PageWindow::aboutClosed)
        .function("settingsChanged", &PageWindow::settingsChanged)
        .function("applicationTitle", &PageWindow::applicationTitle)
        .function("keepWorkIn", &PageWindow::keepWorkIn)
        .function("fieldEdited", &PageWindow::fieldEdited);
}

}  // namespace korvelin::web
