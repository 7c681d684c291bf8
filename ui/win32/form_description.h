// The Win32 view's form descriptions: the main window and the about box as designed, in
// logical pixels at 96 DPI. Plain C++ so that a native test can hold them to the Qt forms.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korvelin::win32 {

enum class ControlKind {
    Label,    // static text
    Edit,     // single-line field
    Memo,     // read-only multi-line text
    Button,   // push button
    Panel,    // an etched frame holding other controls
    Picture,  // the about picture, stretched to the control
};

// Where a caption comes from when it is not a fixed text of the form.
enum class CaptionSource {
    Fixed,
    Version,  // the about box's version text, from the project version
};

inline constexpr int kNoTabStop = -1;
inline constexpr int kNoParent = -1;

struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;  // within the parent control, or the client area
    std::string_view caption;      // UTF-8; a memo's lines are separated by "\n"
    int tabOrder;                  // within the parent; kNoTabStop for none
    int fontHeight;                // designed height in logical pixels, negative as designed
    int parent = kNoParent;        // index of the panel holding the control
    CaptionSource captionSource = CaptionSource::Fixed;
};

// A label that names a control for screen readers, as a buddy does in the Qt forms.
struct BuddySpec {
    int label;    // index in the form's controls
    int control;  // index in the form's controls
};

struct MenuItemSpec {
    std::string_view name;
    std::string_view caption;
};

struct FormSpec {
    std::string_view caption;
    int left, top;                  // designed outer position; used only by the main window
    int clientWidth, clientHeight;  // below the menu bar
    int fontHeight;
    std::span<const ControlSpec> controls;  // in creation order
    std::span<const MenuItemSpec> menu;
    std::span<const BuddySpec> buddies;
};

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

inline constexpr std::array<ControlSpec, main_control::Count> kMainControls{{
    {"Label1", ControlKind::Label, 16, 24, 145, 16, "D - наружный диаметр", kNoTabStop, -13},
    {"Label2", ControlKind::Label, 16, 56, 156, 16, "d - внутренний диаметр", kNoTabStop, -13},
    {"Label3", ControlKind::Label, 16, 88, 57, 16, "L - длина", kNoTabStop, -13},
    {"Label4", ControlKind::Label, 16, 128, 145, 16, "Плотность материала", kNoTabStop, -13},
    {"Label5", ControlKind::Label, 256, 26, 18, 16, "мм", kNoTabStop, -13},
    {"Label6", ControlKind::Label, 256, 56, 18, 16, "мм", kNoTabStop, -13},
    {"Label7", ControlKind::Label, 256, 88, 18, 16, "мм", kNoTabStop, -13},
    {"Label8", ControlKind::Label, 256, 128, 41, 16, "кг/дм3", kNoTabStop, -13},
    {"Dnar", ControlKind::Edit, 192, 22, 57, 21, "", 0, -11},
    {"dvnutr", ControlKind::Edit, 192, 54, 57, 21, "", 1, -11},
    {"L", ControlKind::Edit, 192, 86, 57, 21, "", 2, -11},
    {"Gamma", ControlKind::Edit, 192, 126, 57, 21, "", 3, -11},
    {"Resultat1", ControlKind::Memo, 304, 16, 161, 129, "", 7, -11},
    {"Raschet", ControlKind::Button, 40, 168, 121, 33, "Рассчитать", 4, -13},
    {"Vyhod", ControlKind::Button, 312, 168, 121, 33, "Выход", 6, -13},
    {"Sbros", ControlKind::Button, 176, 168, 121, 33, "Сброс", 5, -13},
}};

namespace main_menu {
enum : int { Oprog1, vyhod1, Count };
}  // namespace main_menu

inline constexpr std::array<MenuItemSpec, main_menu::Count> kMainMenu{{
    {"Oprog1", "О программе"},
    {"vyhod1", "Выход"},
}};

inline constexpr std::array<BuddySpec, 4> kMainBuddies{{
    {main_control::Label1, main_control::Dnar},
    {main_control::Label2, main_control::dvnutr},
    {main_control::Label3, main_control::L},
    {main_control::Label4, main_control::Gamma},
}};

inline constexpr FormSpec kMainForm{"Корвелин", 310,           167,       480,         227,
                                    -11,        kMainControls, kMainMenu, kMainBuddies};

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

inline constexpr std::array<ControlSpec, about_control::Count> kAboutControls{{
    {"Panel1", ControlKind::Panel, 8, 8, 297, 209, "", kNoTabStop, -11},
    {"ProgramIcon", ControlKind::Picture, 8, 8, 65, 57, "", kNoTabStop, -11, about_control::Panel1},
    {"ProductName", ControlKind::Label, 88, 16, 68, 13, "Product Name", kNoTabStop, -11,
     about_control::Panel1},
    {"Label3", ControlKind::Label, 168, 16, 106, 13, "Корвелин", kNoTabStop, -11,
     about_control::Panel1},
    {"Version", ControlKind::Label, 88, 40, 35, 13, "Version", kNoTabStop, -11,
     about_control::Panel1},
    {"Label1", ControlKind::Label, 160, 40, 25, 13, "", kNoTabStop, -11, about_control::Panel1,
     CaptionSource::Version},
    {"Copyright", ControlKind::Label, 88, 64, 44, 13, "Copyright", kNoTabStop, -11,
     about_control::Panel1},
    {"Label2", ControlKind::Label, 160, 64, 129, 13, "© Авторы Корвелина", kNoTabStop, -11,
     about_control::Panel1},
    {"Comments", ControlKind::Label, 8, 104, 49, 13, "Comments", kNoTabStop, -11,
     about_control::Panel1},
    {"Memo1", ControlKind::Memo, 8, 128, 281, 73,
     "Программа для рассчета массы трубы и  \nкруга.\nПри вычислении массы круга необходимо \n"
     "внутренний диаметр задать равным 0.",
     0, -13, about_control::Panel1},
    {"OKButton", ControlKind::Button, 119, 228, 75, 25, "OK", 1, -11},
}};

inline constexpr std::array<BuddySpec, 1> kAboutBuddies{{
    {about_control::Comments, about_control::Memo1},
}};

inline constexpr FormSpec kAboutForm{
    "О программе Корвелин", 0, 0, 318, 264, -11, kAboutControls, {}, kAboutBuddies};

}  // namespace korvelin::win32
