// What the main window needs from the outside world, injected so that tests can observe it.
#pragma once

#include <QString>

#include "number_text.h"
#include "platform_boxes.h"

namespace korvelin {

class FormPlatform {
  public:
    virtual ~FormPlatform() = default;

    // Shows one of the three boxes modally and returns when it is closed.
    virtual void showBox(BoxKind kind, const QString& text) = 0;
    // Shows the about box modally and returns when it is closed.
    virtual void showAbout() = 0;
    // Ends the process at once; the real one never returns.
    virtual void terminate() = 0;
    // The user's decimal separator as the regional settings give it now.
    virtual DecimalSeparator readDecimalSeparator() = 0;
};

}  // namespace korvelin
