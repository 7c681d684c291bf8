// The windows' forms as designed: the main window, the about box and the message boxes' layout,
// in logical pixels at 96 DPI. Every view builds its windows from these tables and from nothing
// else. Plain data (ints, enums, UTF-8 text) so that any view, a page's script included, can
// take it as it is.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "controls.h"

namespace korvelin::ui {

enum class ControlKind {
    Label,    // static text on one line, or wrapped at words where the control says so
    Edit,     // single-line field
    Memo,     // read-only multi-line text: focusable, selectable, wrapped at words, no scroll bars
    Button,   // push button
    Panel,    // a sunken frame holding other controls
    Picture,  // the about picture, stretched to the control
};

// Where a caption comes from when it is not a fixed text of the form.
enum class CaptionSource {
    Fixed,
    Version,  // the about box's version text, from the project version
};

// The designed colours by their classic names; a platform with system colours takes its own,
// others the classic values of classicRgb.
enum class Colour {
    ActiveBorder,  // the light grey of window borders: the forms' and fields' background
    ButtonFace,    // the message boxes' background
    WindowText,    // the text of labels and buttons
    Black,         // the results list's text, fixed whatever the system's colours
};

struct Rgb {
    int red, green, blue;
};

constexpr Rgb classicRgb(Colour colour) {
    switch (colour) {
        case Colour::ActiveBorder:
        case Colour::ButtonFace:
            return {212, 208, 200};
        case Colour::WindowText:
        case Colour::Black:
            return {0, 0, 0};
    }
    return {0, 0, 0};
}

inline constexpr int kNoTabStop = -1;
inline constexpr int kNoParent = -1;

struct ControlDescription {
    std::string_view name;  // the designer name
    ControlKind kind;
    int left, top, width, height;  // within the parent control, or the client area
    std::string_view caption;      // UTF-8; a memo's lines are separated by "\n"
    int tabOrder;                  // within the parent; kNoTabStop for none
    int fontHeight;                // designed height in logical pixels, negative as designed
    int parent = kNoParent;        // index of the panel holding the control
    CaptionSource captionSource = CaptionSource::Fixed;
    Colour background = Colour::ActiveBorder;
    Colour text = Colour::WindowText;
    bool frameless = false;  // a memo drawn without its sunken frame
    bool wordWrap = false;   // a label whose caption wraps at words
    bool isDefault = false;  // the button Enter presses wherever the focus is in its box
    std::string_view accessibleName = {};  // for a control no label names; empty otherwise
};

// A label that names a control, or describes it further (the unit beside a field).
struct Buddy {
    int label;    // index in the form's controls
    int control;  // index in the form's controls
};

struct MenuItemDescription {
    std::string_view name;
    std::string_view caption;  // a top-level item of the menu bar, with no shortcut key
};

struct FormDescription {
    std::string_view name;       // the instance's designer name
    std::string_view className;  // the form class
    std::string_view caption;
    int left, top;                  // designed outer position; used only by the main window
    int clientWidth, clientHeight;  // below the menu bar
    std::string_view fontFamily;
    int fontHeight;
    Colour background;
    std::span<const ControlDescription> controls;  // in creation order
    std::span<const MenuItemDescription> menu;
    std::span<const Buddy> buddies;       // labels naming their controls
    std::span<const Buddy> descriptions;  // labels describing their controls further
};

// The family the forms are designed with.
inline constexpr std::string_view kDesignedFontFamily = "MS Sans Serif";

namespace form_detail {

constexpr ControlDescription label(std::string_view name, int left, int top, int width, int height,
                                   std::string_view caption, int fontHeight,
                                   int parent = kNoParent) {
    return {name,    ControlKind::Label, left,       top,   width, height,
            caption, kNoTabStop,         fontHeight, parent};
}

constexpr ControlDescription field(std::string_view name, int left, int top, int tabOrder) {
    return {name, ControlKind::Edit, left, top, 57, 21, "", tabOrder, -11};
}

constexpr ControlDescription commandButton(std::string_view name, int left,
                                           std::string_view caption, int tabOrder) {
    return {name, ControlKind::Button, left, 168, 121, 33, caption, tabOrder, -13};
}

}  // namespace form_detail

// Control indices of the main window, in the order of kMainControls.
namespace main_control {
enum : int {
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Dnar,
    dvnutr,
    L,
    Gamma,
    Resultat1,
    Raschet,
    Vyhod,
    Sbros,
    Count
};
}  // namespace main_control

inline constexpr std::array<ControlDescription, main_control::Count> kMainControls{{
    form_detail::label("Label1", 16, 24, 145, 16, "D - наружный диаметр", -13),
    form_detail::label("Label2", 16, 56, 156, 16, "d - внутренний диаметр", -13),
    form_detail::label("Label3", 16, 88, 57, 16, "L - длина", -13),
    form_detail::label("Label4", 16, 128, 145, 16, "Плотность материала", -13),
    form_detail::label("Label5", 256, 26, 18, 16, "мм", -13),
    form_detail::label("Label6", 256, 56, 18, 16, "мм", -13),
    form_detail::label("Label7", 256, 88, 18, 16, "мм", -13),
    form_detail::label("Label8", 256, 128, 41, 16, "кг/дм3", -13),
    form_detail::field("Dnar", 192, 22, 0),
    form_detail::field("dvnutr", 192, 54, 1),
    form_detail::field("L", 192, 86, 2),
    form_detail::field("Gamma", 192, 126, 3),
    {.name = "Resultat1",
     .kind = ControlKind::Memo,
     .left = 304,
     .top = 16,
     .width = 161,
     .height = 129,
     .caption = "",
     .tabOrder = 7,
     .fontHeight = -11,
     .text = Colour::Black,
     .accessibleName = "Результаты"},
    form_detail::commandButton("Raschet", 40, "Рассчитать", 4),
    form_detail::commandButton("Vyhod", 312, "Выход", 6),
    form_detail::commandButton("Sbros", 176, "Сброс", 5),
}};

// The index in kMainControls of a control the window's rules name.
constexpr int mainControlIndex(Control control) {
    switch (control) {
        case Control::Dnar:
            return main_control::Dnar;
        case Control::dvnutr:
            return main_control::dvnutr;
        case Control::L:
            return main_control::L;
        case Control::Gamma:
            return main_control::Gamma;
        case Control::Raschet:
            return main_control::Raschet;
        case Control::Sbros:
            return main_control::Sbros;
        case Control::Vyhod:
            return main_control::Vyhod;
        case Control::Resultat1:
            return main_control::Resultat1;
    }
    return main_control::Count;
}

// The rules' tab order (kTabOrder) is the order of the main form's tab stops, and no other
// control has one.
constexpr bool mainTabStopsFollowTheRules() {
    std::size_t stops = 0;
    for (const ControlDescription& control : kMainControls) {
        stops += control.tabOrder == kNoTabStop ? 0 : 1;
    }
    for (std::size_t place = 0; place < kTabOrder.size(); ++place) {
        const int index = mainControlIndex(kTabOrder[place]);
        if (kMainControls[static_cast<std::size_t>(index)].tabOrder != static_cast<int>(place)) {
            return false;
        }
    }
    return stops == kTabOrder.size();
}
static_assert(mainTabStopsFollowTheRules(), "the main form's tab stops differ from kTabOrder");

// Menu item indices, in the order of kMainMenu and of MenuItem.
namespace main_menu {
enum : int { Oprog1, vyhod1, Count };
}  // namespace main_menu

inline constexpr std::array<MenuItemDescription, main_menu::Count> kMainMenu{{
    {"Oprog1", "О программе"},
    {"vyhod1", "Выход"},
}};

inline constexpr std::array<Buddy, 4> kMainBuddies{{
    {main_control::Label1, main_control::Dnar},
    {main_control::Label2, main_control::dvnutr},
    {main_control::Label3, main_control::L},
    {main_control::Label4, main_control::Gamma},
}};

// The unit beside each field.
inline constexpr std::array<Buddy, 4> kMainUnits{{
    {main_control::Label5, main_control::Dnar},
    {main_control::Label6, main_control::dvnutr},
    {main_control::Label7, main_control::L},
    {main_control::Label8, main_control::Gamma},
}};

inline constexpr FormDescription kMainForm{
    .name = "Form1",
    .className = "TForm1",
    .caption = "Корвелин",
    .left = 310,
    .top = 167,
    .clientWidth = 480,
    .clientHeight = 227,
    .fontFamily = kDesignedFontFamily,
    .fontHeight = -11,
    .background = Colour::ActiveBorder,
    .controls = kMainControls,
    .menu = kMainMenu,
    .buddies = kMainBuddies,
    .descriptions = kMainUnits,
};

// Control indices of the about box, in the order of kAboutControls.
namespace about_control {
enum : int {
    Panel1,
    ProgramIcon,
    ProductName,
    Label3,
    Version,
    Label1,
    Copyright,
    Label2,
    Comments,
    Memo1,
    OKButton,
    Count
};
}  // namespace about_control

inline constexpr std::array<ControlDescription, about_control::Count> kAboutControls{{
    {"Panel1", ControlKind::Panel, 8, 8, 297, 209, "", kNoTabStop, -11},
    {"ProgramIcon", ControlKind::Picture, 8, 8, 65, 57, "", kNoTabStop, -11, about_control::Panel1},
    form_detail::label("ProductName", 88, 16, 68, 13, "Product Name", -11, about_control::Panel1),
    form_detail::label("Label3", 168, 16, 106, 13, "Корвелин", -11, about_control::Panel1),
    form_detail::label("Version", 88, 40, 35, 13, "Version", -11, about_control::Panel1),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 160,
     .top = 40,
     .width = 25,
     .height = 13,
     .caption = "",
     .tabOrder = kNoTabStop,
     .fontHeight = -11,
     .parent = about_control::Panel1,
     .captionSource = CaptionSource::Version},
    form_detail::label("Copyright", 88, 64, 44, 13, "Copyright", -11, about_control::Panel1),
    form_detail::label("Label2", 160, 64, 129, 13, "© Авторы Корвелина", -11,
                       about_control::Panel1),
    {.name = "Comments",
     .kind = ControlKind::Label,
     .left = 8,
     .top = 104,
     .width = 49,
     .height = 13,
     .caption = "Comments",
     .tabOrder = kNoTabStop,
     .fontHeight = -11,
     .parent = about_control::Panel1,
     .wordWrap = true},
    {.name = "Memo1",
     .kind = ControlKind::Memo,
     .left = 8,
     .top = 128,
     .width = 281,
     .height = 73,
     .caption = "Программа для рассчета массы трубы и  \nкруга.\n"
                "При вычислении массы круга необходимо \nвнутренний диаметр задать равным 0.",
     .tabOrder = 0,
     .fontHeight = -13,
     .parent = about_control::Panel1,
     .frameless = true},
    {.name = "OKButton",
     .kind = ControlKind::Button,
     .left = 119,
     .top = 228,
     .width = 75,
     .height = 25,
     .caption = "OK",
     .tabOrder = 1,
     .fontHeight = -11,
     .isDefault = true},
}};

inline constexpr std::array<Buddy, 1> kAboutBuddies{{
    {about_control::Comments, about_control::Memo1},
}};

inline constexpr FormDescription kAboutForm{
    .name = "OProgr1",
    .className = "TOProgr1",
    .caption = "О программе Корвелин",
    .left = 0,
    .top = 0,
    .clientWidth = 318,
    .clientHeight = 264,
    .fontFamily = kDesignedFontFamily,
    .fontHeight = -11,
    .background = Colour::ActiveBorder,
    .controls = kAboutControls,
    .menu = {},
    .buddies = kAboutBuddies,
    .descriptions = {},
};

// The program's two message boxes: the icon at the top left, the text beside it (centred on the
// icon when shorter), the one button centred below; in logical pixels at 96 DPI.
struct MessageBoxLayout {
    int margin;        // left, top and right
    int bottomMargin;  // below the button
    int iconSize;
    int iconGap;    // between the icon and the text
    int buttonGap;  // between the text or icon and the button
    int buttonWidth;
    int buttonHeight;
    int fontHeight;
    Colour background;
};

inline constexpr MessageBoxLayout kMessageBoxLayout{
    .margin = 12,
    .bottomMargin = 8,
    .iconSize = 32,
    .iconGap = 16,
    .buttonGap = 12,
    .buttonWidth = 75,
    .buttonHeight = 25,
    .fontHeight = -11,
    .background = Colour::ButtonFace,
};

}  // namespace korvelin::ui
