// The windows' forms as designed: the main window, the about box and the message boxes' layout,
// in logical pixels at 96 DPI. Every view builds its windows from these tables and from nothing
// else. Plain data (ints, enums, UTF-8 text) so that any view, a page's script included, can
// take it as it is.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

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

// Each window's controls and menu items are named once, in the lists below, in creation order:
// a name is at the same time the control's index in its form's table (`Control::Dnar`,
// `AboutControl::OKButton`, `MenuItem::Oprog1`, plain ints for indexing) and its designer name
// there (`nameOf`), so that no view, binding or script keeps a list or a map of its own.
// clang-format off
#define KORVELIN_MAIN_CONTROLS(X)                                                      \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8)   \
    X(Dnar) X(dvnutr) X(L) X(Gamma) X(Resultat1) X(Raschet) X(Vyhod) X(Sbros)
#define KORVELIN_MAIN_MENU(X)                                                          \
    X(Oprog1) X(vyhod1)
#define KORVELIN_ABOUT_CONTROLS(X)                                                     \
    X(Panel1) X(ProgramIcon) X(ProductName) X(Label3) X(Version) X(Label1)             \
    X(Copyright) X(Label2) X(Comments) X(Memo1) X(OKButton)
// clang-format on

#define KORVELIN_FORM_INDEX(name) name,
#define KORVELIN_FORM_NAME(name) std::string_view(#name),
#define KORVELIN_FORM_NAMES(list, Index)                          \
    enum Index : int { list(KORVELIN_FORM_INDEX) };               \
    inline constexpr std::array kNames{list(KORVELIN_FORM_NAME)}; \
    constexpr std::string_view nameOf(Index index) {              \
        return kNames[static_cast<std::size_t>(index)];           \
    }

namespace main_control {
KORVELIN_FORM_NAMES(KORVELIN_MAIN_CONTROLS, Control)
}  // namespace main_control
namespace main_menu {
KORVELIN_FORM_NAMES(KORVELIN_MAIN_MENU, MenuItem)
}  // namespace main_menu
namespace about_control {
KORVELIN_FORM_NAMES(KORVELIN_ABOUT_CONTROLS, AboutControl)
}  // namespace about_control

#undef KORVELIN_FORM_NAMES
#undef KORVELIN_FORM_NAME
#undef KORVELIN_FORM_INDEX
#undef KORVELIN_ABOUT_CONTROLS
#undef KORVELIN_MAIN_MENU
#undef KORVELIN_MAIN_CONTROLS

// The main window's controls, as the window's rules and the views name them.
using main_control::Control;
// The main menu's items.
using main_menu::MenuItem;
// The about box's controls.
using about_control::AboutControl;

namespace form_detail {

template <typename Index>
constexpr ControlDescription label(Index index, int left, int top, int width, int height,
                                   std::string_view caption, int fontHeight,
                                   int parent = kNoParent) {
    return {nameOf(index), ControlKind::Label, left,       top,   width, height,
            caption,       kNoTabStop,         fontHeight, parent};
}

constexpr ControlDescription field(Control index, int left, int top, int tabOrder) {
    return {nameOf(index), ControlKind::Edit, left, top, 57, 21, "", tabOrder, -11};
}

constexpr ControlDescription commandButton(Control index, int left, std::string_view caption,
                                           int tabOrder) {
    return {nameOf(index), ControlKind::Button, left, 168, 121, 33, caption, tabOrder, -13};
}

// Each row of a form's table stands at its name's index.
template <typename Index, std::size_t N>
constexpr bool rowsFollowTheirNames(const std::array<ControlDescription, N>& rows,
                                    const std::array<std::string_view, N>& names) {
    for (std::size_t index = 0; index < N; ++index) {
        if (rows[index].name != names[index]) {
            return false;
        }
    }
    return true;
}

}  // namespace form_detail

namespace main_control {

inline constexpr std::array<ControlDescription, kNames.size()> kMainControls{{
    form_detail::label(Label1, 16, 24, 145, 16, "D - наружный диаметр", -13),
    form_detail::label(Label2, 16, 56, 156, 16, "d - внутренний диаметр", -13),
    form_detail::label(Label3, 16, 88, 57, 16, "L - длина", -13),
    form_detail::label(Label4, 16, 128, 145, 16, "Плотность материала", -13),
    form_detail::label(Label5, 256, 26, 18, 16, "мм", -13),
    form_detail::label(Label6, 256, 56, 18, 16, "мм", -13),
    form_detail::label(Label7, 256, 88, 18, 16, "мм", -13),
    form_detail::label(Label8, 256, 128, 41, 16, "кг/дм3", -13),
    form_detail::field(Dnar, 192, 22, 0),
    form_detail::field(dvnutr, 192, 54, 1),
    form_detail::field(L, 192, 86, 2),
    form_detail::field(Gamma, 192, 126, 3),
    {.name = nameOf(Resultat1),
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
    form_detail::commandButton(Raschet, 40, "Рассчитать", 4),
    form_detail::commandButton(Vyhod, 312, "Выход", 6),
    form_detail::commandButton(Sbros, 176, "Сброс", 5),
}};
static_assert(form_detail::rowsFollowTheirNames<Control>(kMainControls, kNames));

inline constexpr std::array<Buddy, 4> kMainBuddies{{
    {Label1, Dnar},
    {Label2, dvnutr},
    {Label3, L},
    {Label4, Gamma},
}};

// The unit beside each field.
inline constexpr std::array<Buddy, 4> kMainUnits{{
    {Label5, Dnar},
    {Label6, dvnutr},
    {Label7, L},
    {Label8, Gamma},
}};

}  // namespace main_control

namespace main_menu {

inline constexpr std::array<MenuItemDescription, kNames.size()> kMainMenu{{
    {nameOf(Oprog1), "О программе"},
    {nameOf(vyhod1), "Выход"},
}};

}  // namespace main_menu

using main_control::kMainBuddies;
using main_control::kMainControls;
using main_control::kMainUnits;
using main_menu::kMainMenu;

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

namespace about_control {

inline constexpr std::array<ControlDescription, kNames.size()> kAboutControls{{
    {nameOf(Panel1), ControlKind::Panel, 8, 8, 297, 209, "", kNoTabStop, -11},
    {nameOf(ProgramIcon), ControlKind::Picture, 8, 8, 65, 57, "", kNoTabStop, -11, Panel1},
    form_detail::label(ProductName, 88, 16, 68, 13, "Product Name", -11, Panel1),
    form_detail::label(Label3, 168, 16, 106, 13, "Корвелин", -11, Panel1),
    form_detail::label(Version, 88, 40, 35, 13, "Version", -11, Panel1),
    {.name = nameOf(Label1),
     .kind = ControlKind::Label,
     .left = 160,
     .top = 40,
     .width = 25,
     .height = 13,
     .caption = "",
     .tabOrder = kNoTabStop,
     .fontHeight = -11,
     .parent = Panel1,
     .captionSource = CaptionSource::Version},
    form_detail::label(Copyright, 88, 64, 44, 13, "Copyright", -11, Panel1),
    form_detail::label(Label2, 160, 64, 129, 13, "© Авторы Корвелина", -11, Panel1),
    {.name = nameOf(Comments),
     .kind = ControlKind::Label,
     .left = 8,
     .top = 104,
     .width = 49,
     .height = 13,
     .caption = "Comments",
     .tabOrder = kNoTabStop,
     .fontHeight = -11,
     .parent = Panel1,
     .wordWrap = true},
    {.name = nameOf(Memo1),
     .kind = ControlKind::Memo,
     .left = 8,
     .top = 128,
     .width = 281,
     .height = 73,
     .caption = "Программа для рассчета массы трубы и  \nкруга.\n"
                "При вычислении массы круга необходимо \nвнутренний диаметр задать равным 0.",
     .tabOrder = 0,
     .fontHeight = -13,
     .parent = Panel1,
     .frameless = true},
    {.name = nameOf(OKButton),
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
static_assert(form_detail::rowsFollowTheirNames<AboutControl>(kAboutControls, kNames));

inline constexpr std::array<Buddy, 1> kAboutBuddies{{
    {Comments, Memo1},
}};

}  // namespace about_control

using about_control::kAboutBuddies;
using about_control::kAboutControls;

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

// The frame of a classic window around its client area, for a view that draws one itself (the
// page): the border on each side, the title bar above and the menu bar below it.
struct WindowFrame {
    int border;
    int titleBarHeight;
    int menuBarHeight;
};

inline constexpr WindowFrame kWindowFrame{.border = 4, .titleBarHeight = 19, .menuBarHeight = 19};

// The narrower frame of a box (the message boxes, the about box), which has no menu bar.
inline constexpr WindowFrame kBoxFrame{.border = 3, .titleBarHeight = 18, .menuBarHeight = 0};

constexpr int outerWidth(const FormDescription& form) {
    return form.clientWidth + 2 * kWindowFrame.border;
}

constexpr int outerHeight(const FormDescription& form) {
    const int menuBar = form.menu.empty() ? 0 : kWindowFrame.menuBarHeight;
    return form.clientHeight + menuBar + kWindowFrame.titleBarHeight + 2 * kWindowFrame.border;
}

// The main window as designed is 488 x 273 in all, its client area in this frame.
static_assert(outerWidth(kMainForm) == 488 && outerHeight(kMainForm) == 273);

// The index of the row (a control, a menu item) that bears the designer name in a form's table;
// nothing for a name the form does not have.
template <typename Index, typename Rows>
constexpr std::optional<Index> indexNamed(const Rows& rows, std::string_view name) {
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        if (rows[index].name == name) {
            return static_cast<Index>(index);
        }
    }
    return std::nullopt;
}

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
