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
    void create(HWND window, const FormSpec& form);
    // Places and sizes the controls, and sets their fonts, for the given DPI.
    void layOut(int dpi);

    HWND operator[](int index) const { return handles_[static_cast<std::size_t>(index)]; }

  private:
    HFONT fontFor(int designedHeight) const { return fonts_.at(designedHeight); }
    void orderForScreenReaders(const FormSpec& form);
    void replaceFonts(int dpi);

    HWND window_ = nullptr;
    const FormSpec* form_ = nullptr;
    std::vector<HWND> handles_;
    std::map<int, HFONT> fonts_;  // by designed height
};

// A font of the designed face at a designed height (logical pixels, negative as designed).
HFONT createDesignedFont(int designedHeight, int dpi);

// The text of a window or control.
std::wstring windowText(HWND window);

}  // namespace korvelin::win32
