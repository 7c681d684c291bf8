#include "designed_controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

namespace korvelin {

void keepAnyLength(QLineEdit& field) {
    field.setMaxLength(std::numeric_limits<int>::max());
}

void hideSelectionWithoutFocus(QPlainTextEdit& text) {
    // The text control draws the selection in the palette's inactive colours whenever it lacks
    // the focus; made those of the plain text, the selection does not show.
    QPalette palette = text.palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Inactive, QPalette::Base));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Inactive, QPalette::Text));
    text.setPalette(palette);
}

}  // namespace korvelin
