/*
 * Makes the forms' family name resolve to a real font, either a registered file or a substitute.
 */
#include "looks.h"

#include <QFile>
#include <QFontDatabase>

namespace korvelin {

namespace {

constexpr const char* wineSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* fallbackFamily = "DejaVu Sans";

}  // namespace

void installDesignedFont() {
    const QString file = QString::fromLatin1(wineSansSerifFile);
    // addApplicationFont returns -1 for a file it cannot load, so that case falls through to the
    // substitution too.
    if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) {
        return;
    }
    QFont::insertSubstitution(QString::fromLatin1(designedFontFamily),
                              QString::fromLatin1(fallbackFamily));
}

QFont designedFont(int designedHeight) {
    QFont font(QString::fromLatin1(designedFontFamily));
    // Qt accepts only positive pixel sizes: -11 and 11 both give 11.
    font.setPixelSize(designedHeight < 0 ? -designedHeight : designedHeight);
    return font;
}

}  // namespace korvelin
