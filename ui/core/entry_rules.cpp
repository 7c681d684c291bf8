#include "entry_rules.h"

#include "field_check.h"

namespace korvelin::ui {

namespace {

// «не» in the first, «на» in the other two: the texts users know, each kept exactly as it
// stands. Do not make the three agree.
constexpr std::string_view kNegativeOuterDiameterField = "Диаметр не может быть отрицательным!";
constexpr std::string_view kNegativeInnerDiameterField = "Диаметр на может быть отрицательным!";
constexpr std::string_view kNegativeLengthField = "Длина на может быть отрицательной!";

// The message Enter shows when the field's value is below zero; none for a field Enter does not
// check (Gamma).
std::optional<std::string_view> belowZeroMessage(Control field) {
    switch (field) {
        case Control::Dnar:
            return kNegativeOuterDiameterField;
        case Control::dvnutr:
            return kNegativeInnerDiameterField;
        case Control::L:
            return kNegativeLengthField;
        default:
            return std::nullopt;
    }
}

Response boxOnly(BoxKind kind, std::string_view text, std::optional<Control> focus = {}) {
    return {.box = Response::Box{kind, std::string(text)}, .focus = focus};
}

}  // namespace

Response enterInField(Control field, std::string_view text, DecimalSeparator separator) {
    const std::optional<std::string_view> whenNegative = belowZeroMessage(field);
    if (!whenNegative) {
        return {.focus = enterChainTarget(field)};
    }
    switch (checkFieldValue(text, separator)) {
        case FieldValue::NotANumber:
            return boxOnly(BoxKind::Error, refusalMessage(OutcomeKind::ConversionFailure));
        case FieldValue::BelowZero:
            return boxOnly(BoxKind::Plain, *whenNegative, field);
        case FieldValue::NotBelowZero:
            break;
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
