// The classic looks the windows were designed with, mapped onto what Linux has.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace korvelin {

// clActiveBorder: the light grey of classic window borders, used wherever the design names it.
inline constexpr QColor activeBorderColor{212, 208, 200};

// The family the forms are designed with.
inline constexpr const char* designedFontFamily = "MS Sans Serif";

// Makes the designed family available: registers the bitmap "MS Sans Serif" that Debian's
// fonts-wine ships when it is present, otherwise substitutes a sans font with Cyrillic.
void installDesignedFont();

// A font of the designed family at a designed height (-11, -13: pixels, negative as designed).
QFont designedFont(int designedHeight);

}  // namespace korvelin
