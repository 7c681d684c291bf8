// A window's controls built from its form description: each control a widget of its kind, named
// as designed, at its designed place, with its caption, font, colours, tab order and labels.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "form_description.h"

namespace korvelin {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The colour Qt draws a designed one with: none where the palette has it (the window text, the
// button face), the classic value where it has no such role (the active border's grey).
std::optional<QColor> qtColour(ui::Colour colour);

// Gives the window the form's caption, font and background, and its controls.
class FormWidgets {
  public:
    // The controls go into `clientArea`, which may be the window itself.
    FormWidgets(const ui::FormDescription& form, QWidget& window, QWidget& clientArea);

    QWidget* operator[](int index) const { return widgets_[static_cast<std::size_t>(index)]; }
    template <typename Widget>
    Widget* as(int index) const {
        return static_cast<Widget*>((*this)[index]);
    }

  private:
    QWidget* create(const ui::ControlDescription& control, QWidget& parent) const;
    void orderTabStops(const ui::FormDescription& form) const;
    void tieLabels(const ui::FormDescription& form) const;

    std::vector<QWidget*> widgets_;
};

}  // namespace korvelin
