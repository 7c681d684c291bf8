// Where Qt's controls behave otherwise than the designed ones, set right once.
#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace korvelin {

// A field keeps whatever is typed or pasted, however long: Qt's own limit is 32,767 characters.
void keepAnyLength(QLineEdit& field);

// The selection of a read-only list or memo shows only while the control has the focus; it is
// kept, and shows again, when the focus comes back.
void hideSelectionWithoutFocus(QPlainTextEdit& text);

}  // namespace korvelin
