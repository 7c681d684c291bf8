#include "entry_rules.h"

namespace korvelin::ui {

namespace {

Response boxOnly(BoxKind kind, std::string_view text, std::optional<Control> focus = {}) {
    return {.box = Response::Box{kind, std::string(text)}, .focus = focus};
}

}  // namespace

std::optional<std::string_view> belowZeroMessage(Control field) {
    switch (field) {
        case Control::Dnar:
            return messages::negativeOuterDiameterField;
        case Control::dvnutr:
            return messages::negativeInnerDiameterField;
        case Control::L:
            return messages::negativeLengthField;
        default:
            return std::nullopt;
    }
}

Response enterInField(Control field, std::string_view text, DecimalSeparator separator) {
    const std::optional<std::string_view> whenNegative = belowZeroMessage(field);
    if (!whenNegative) {
        return {.focus = enterChainTarget(field)};
    }
    const auto value = textToNumber(text, separator);
    if (!value) {
        return boxOnly(BoxKind::Error, refusalMessage(OutcomeKind::ConversionFailure));
    }
    if (*value < Extended{}) {
        return boxOnly(BoxKind::Plain, *whenNegative, field);
    }
    return {.focus = enterChainTarget(field)};
}

Response respondToOutcome(const CalcOutcome& outcome) {
    switch (outcome.kind) {
        case OutcomeKind::Result:
            return {.line = outcome.text, .focus = Control::Sbros};
        case OutcomeKind::NegativeOuterDiameter:
            return boxOnly(BoxKind::Plain, outcome.text, Control::Dnar);
        case OutcomeKind::InnerLargerThanOuter:
            return boxOnly(BoxKind::Plain, outcome.text);
        case OutcomeKind::ConversionFailure:
            return boxOnly(BoxKind::Error, outcome.text);
        case OutcomeKind::ArithmeticOverflow:
            // An arithmetic error is not the calculation's to report: it goes to the default
            // error box, as an error escaping the handler would.
            return boxOnly(BoxKind::DefaultError, outcome.text);
    }
    return {};
}

}  // namespace korvelin::ui
