// What the main window needs from outside itself, injected so that tests can observe it.
#pragma once

#include <string>

#include "about_box_rules.h"
#include "boxes.h"
#include "decimal_separator.h"

namespace korvelin {

class FormPlatform {
  public:
    virtual ~FormPlatform() = default;

    // The caption of the plain and default error boxes.
    virtual std::string applicationTitle() const = 0;
    // Shows one of the three boxes modally and returns when it is closed.
    virtual void showBox(const ui::BoxDescription& box) = 0;
    // Shows the about box modally as `showing` says and returns how it was when it closed.
    virtual ui::AboutClosing showAbout(const ui::AboutShowing& showing) = 0;
    // Ends the process at once; the real one never returns.
    virtual void terminate() = 0;
    // The user's decimal separator as the regional settings give it now.
    virtual DecimalSeparator readDecimalSeparator() = 0;
};

}  // namespace korvelin
