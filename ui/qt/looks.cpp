#include "looks.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>

#include "form_description.h"

namespace korvelin {

namespace {

constexpr const char* wineSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* wineTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
constexpr const char* tahomaFamily = "Tahoma";
constexpr const char* fallbackFamily = "DejaVu Sans";

// Wine's Tahoma runs about 6 % wider than the bitmap face the forms were laid out with; narrowed
// so, the tightest captions (the about box's "Comments", "Copyright") still fit their labels.
constexpr int standInStretch = 94;

bool registerFont(const char* file) {
    const QString path = QString::fromLatin1(file);
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

// The bitmap face has a few fixed sizes in device pixels. On a screen that scales (ratio 2, or
// 1.25) Qt draws its glyphs at their own small size while the advances scale: tiny letters,
// spread apart.
bool bitmapFaceServes() {
    return qGuiApp->devicePixelRatio() == 1.0;
}

QString standInFamily() {
    return QString::fromLatin1(registerFont(wineTahomaFile) ? tahomaFamily : fallbackFamily);
}

QString designedFamily() {
    return QString::fromUtf8(ui::kDesignedFontFamily.data(),
                             static_cast<qsizetype>(ui::kDesignedFontFamily.size()));
}

}  // namespace

void installDesignedFont() {
    if (bitmapFaceServes() && registerFont(wineSansSerifFile)) {
        return;
    }
    QFont::insertSubstitution(designedFamily(), standInFamily());
}

QFont designedFont(int designedHeight) {
    const QString family = designedFamily();
    QFont font(family);
    font.setPixelSize(std::abs(designedHeight));
    if (QFont::substitute(family) != family) {
        font.setStretch(standInStretch);
    }
    return font;
}

}  // namespace korvelin
