// What the main window does with a value as Enter leaves its field, and with the outcome of a
// calculation: pure decisions, carried out by MainWindowRules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "boxes.h"
#include "calc_outcome.h"
#include "controls.h"
#include "decimal_separator.h"

namespace korvelin::ui {

// What follows a window handler's decision: an optional box, then an optional focus move.
struct Response {
    struct Box {
        BoxKind kind;
        std::string text;
        friend bool operator==(const Box&, const Box&) = default;
    };
    std::optional<Box> box = std::nullopt;
    std::optional<std::string> line = std::nullopt;  // goes after the last line of Resultat1
    std::optional<Control> focus = std::nullopt;

    friend bool operator==(const Response&, const Response&) = default;
};

// Enter in a field: Dnar, dvnutr and L convert their text and refuse a value below zero (zero
// and negative zero pass); Gamma moves on without a check.
Response enterInField(Control field, std::string_view text, DecimalSeparator separator);

// Calculate's outcome: the line appended and the focus on Sbros, or the refusal's box.
Response respondToOutcome(const CalcOutcome& outcome);

}  // namespace korvelin::ui
