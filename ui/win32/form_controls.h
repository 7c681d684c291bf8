// The controls of one window, built from its form description and laid out at the window's
// DPI; the fonts they use live as long as they do.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <vector>

#include "form_description.h"

namespace korvelin::win32 {

// The designed face, MS Sans Serif, as Windows maps it: the scalable Microsoft Sans Serif.
inline constexpr const wchar_t* kDesignedFontFace = L"Microsoft Sans Serif";

// A designed colour: the system's own for its classic name, fixed black as black.
COLORREF colourOf(ui::Colour colour);
// A brush of that colour, the system's own: never to be deleted.
HBRUSH brushOf(ui::Colour colour);

// Control identifiers: the index in the form description plus this.
inline constexpr int kFirstControlId = 100;

class FormControls {
  public:
    FormControls() = default;
    FormControls(const FormControls&) = delete;
    FormControls& operator=(const FormControls&) = delete;
    ~FormControls();

    // Creates every control of the form as a child of the window (a panel's controls too, so
    // that their notifications reach the window), at the window's DPI.
    void create(HWND window, const ui::FormDescription& form);
    // Places and sizes the controls, and sets their fonts, for the given DPI.
    void layOut(int dpi);

    HWND operator[](int index) const { return handles_[static_cast<std::size_t>(index)]; }
    // Answers a WM_CTLCOLOR* message for one of the controls, or the window itself: the
    // designed background and text colours, and the background's brush.
    LRESULT colours(HDC dc, HWND control) const;

  private:
    HFONT fontFor(int designedHeight) const { return fonts_.at(designedHeight); }
    void orderForScreenReaders(const ui::FormDescription& form);
    void replaceFonts(int dpi);

    HWND window_ = nullptr;
    const ui::FormDescription* form_ = nullptr;
    std::vector<HWND> handles_;
    std::map<int, HFONT> fonts_;  // by designed height
};

// A font of the designed face at a designed height (logical pixels, negative as designed).
HFONT createDesignedFont(int designedHeight, int dpi);

// The text of a window or control.
std::wstring windowText(HWND window);

}  // namespace korvelin::win32
