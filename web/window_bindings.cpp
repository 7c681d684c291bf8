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
#include "form_bindings.h"
#include "form_description.h"
#include "kept_work.h"
#include "keys.h"
#include "main_window_rules.h"
#include "message_wrap.h"
#include "regional_separator.h"

namespace korvelin::web {

namespace {

using emscripten::val;

// Key::Other has no entry: keyPressOf falls back to it for a name not listed. As the comparison is
// exact, "Q" gives Key::Q and "q" gives Other. The array's size is written out and has to grow
// with the entries.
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
    // The modifiers come from the page's object as they are; no key state is kept on this side, so
    // each event has to carry all four.
    return {byName(kKeyNames, name).value_or(ui::Key::Other),
            {.shift = key["shift"].as<bool>(),
             .ctrl = key["ctrl"].as<bool>(),
             .alt = key["alt"].as<bool>(),
             .altGr = key["altGr"].as<bool>()}};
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
    // The separator is handed over as a function, not as a value read here. The title is worked
    // out once from programName and stays the same for the life of the window.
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
    // The reference to measure is good because the wrapping runs wholly within this call. Each
    // piece measured is a call into the script and has to come back as a number.
    const ui::TextWidth width = [&measure](std::string_view piece) {
        return measure(text(piece)).as<int>();
    };
    val lines = val::array();
    // The limit is worked out from the screen's width by messageLineWidth, as the Windows box does
    // with its monitor, so equal widths and measurements break the text at the same places.
    for (const std::string& line :
         ui::wrapMessageText(message, width, ui::messageLineWidth(screenWidth))) {
        lines.call<void>("push", text(line));
    }
    return lines;
}

// The separator of the browser's language as it is now, which the window reads too.
val decimalSeparator() {
    // Read anew on each call; nothing is cached here.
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
