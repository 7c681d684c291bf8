// The forms as designed, as the page's script takes them: the main window's and the about box's
// controls, the message box's layout, the frames and the Tab orders. Colours cross as CSS text.
#include "form_bindings.h"

#include <span>

#include "about_box_rules.h"
#include "boxes.h"
#include "controls.h"
#include "form_description.h"

namespace korvelin::web {

namespace {

using emscripten::val;

// nameOf searches these rows from the top and gives an empty name for a kind that has none, so a
// new ControlKind needs a row here and a larger count in the array type.
constexpr std::array<std::pair<std::string_view, ui::ControlKind>, 6> kKindNames{{
    {"Label", ui::ControlKind::Label},
    {"Edit", ui::ControlKind::Edit},
    {"Memo", ui::ControlKind::Memo},
    {"Button", ui::ControlKind::Button},
    {"Panel", ui::ControlKind::Panel},
    {"Picture", ui::ControlKind::Picture},
}};

// The components are written in decimal with spaces between them, as CSS takes them: red 192,
// green 192 and blue 192 give "rgb(192 192 192)".
std::string cssColour(ui::Colour colour) {
    const ui::Rgb rgb = ui::classicRgb(colour);
    return "rgb(" + std::to_string(rgb.red) + " " + std::to_string(rgb.green) + " " +
           std::to_string(rgb.blue) + ")";
}

val controlObject(const ui::ControlDescription& control) {
    val object = val::object();
    object.set("name", text(control.name));
    // The kind crosses as its name from kKindNames, so renumbering the enum changes nothing for
    // the script, while renaming a row does.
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

// Serves both the buddies and the descriptions of a form, so the two lists have the same shape; an
// empty span gives an empty array, not null.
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
    // The height crosses with its sign as described, whereas page_design.cpp negates the main
    // form's before printing it: a stored -11 would be -11 here and 11 there.
    object.set("fontHeight", form.fontHeight);
    object.set("background", cssColour(form.background));
    val controls = val::array();
    for (const ui::ControlDescription& control : form.controls) {
        // Pushing one by one keeps the order of form.controls, so a position in the array is the
        // position in the description.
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
    // The caption is a constant of its own, not part of the layout, and is added here so that the
    // script gets all it needs for the box in one object.
    object.set("okCaption", text(ui::kOkCaption));
    return object;
}

// The designer names of the controls, in their order.
template <typename Controls>
val namesOf(const Controls& controls) {
    val names = val::array();
    for (const auto control : controls) {
        // This one-argument nameOf is not the table search of form_bindings.h: it is found through
        // the namespace of the element's own type, so a list of another enum needs such a function
        // beside that enum.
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

}  // namespace

// The copy into std::string is what embind turns into a JS string, so the viewed bytes need not
// outlive the call; an empty view becomes "".
val text(std::string_view utf8) {
    return val(std::string(utf8));
}

// Each call builds a new object from the descriptions, so what the script changes in it does not
// come back here. The key names are the contract with the script, and both modules that bind this
// function give the same ones.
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
    // PageView::showAbout names the focused control with the same function, so the script can
    // compare the two strings.
    object.set("aboutPicture", text(ui::about_control::nameOf(ui::AboutControl::ProgramIcon)));
    object.set("aboutOk", text(ui::about_control::nameOf(ui::AboutControl::OKButton)));
    return object;
}

}  // namespace korvelin::web
