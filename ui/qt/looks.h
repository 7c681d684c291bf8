// The designed face, mapped onto what Linux has.
#pragma once

#include <QFont>

namespace korvelin {

// Makes the designed family available: registers the bitmap "MS Sans Serif" that Debian's
// fonts-wine ships when it is present and every screen draws one pixel per logical pixel;
// otherwise stands in wine's scalable Tahoma (the face that followed it in classic dialogs),
// or without fonts-wine a sans font with Cyrillic. Needs the application object.
void installDesignedFont();

// A font of the designed family (ui::kDesignedFontFamily) at a designed height (-11, -13: logical
// pixels, negative as designed); a stand-in face is narrowed to the widths the forms were laid out
// with. Windows whose form description names the family take the narrowing from the application
// font.
QFont designedFont(int designedHeight);

}  // namespace korvelin
