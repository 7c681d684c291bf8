#include "mass_calculation.h"

#include <algorithm>
#include <initializer_list>

#include "extended.h"
#include "mass_calculation_steps.h"

namespace korvelin {

namespace {

// Replaces the text with the pieces, keeping its buffer.
void assignPieces(std::string& text, std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) {
        size += piece.size();
    }
    text.resize(size);
    char* out = text.data();
    for (std::string_view piece : pieces) {
        out = std::copy(piece.begin(), piece.end(), out);
    }
}

}  // namespace

std::string_view refusalMessage(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::NegativeOuterDiameter:
            return messages::negativeOuterDiameter;
        case OutcomeKind::InnerLargerThanOuter:
            return messages::innerLargerThanOuter;
        case OutcomeKind::ConversionFailure:
            return messages::conversionFailure;
        case OutcomeKind::ArithmeticOverflow:
            return messages::arithmeticOverflow;
        case OutcomeKind::Result:
            break;
    }
    return {};
}

void steps::refusal(OutcomeKind kind, CalcOutcome& outcome) {
    outcome.kind = kind;
    outcome.text.assign(refusalMessage(kind));
}

void steps::result(const MassInputTexts& inputs, std::string_view mass, CalcOutcome& outcome) {
    outcome.kind = OutcomeKind::Result;
    // A solid bar is asked for by the inner diameter text "0" and no other spelling of zero.
    if (inputs.innerDiameter == "0") {
        assignPieces(outcome.text, {"Масса круга ", inputs.outerDiameter, " - ", mass, " кг"});
        return;
    }
    assignPieces(outcome.text, {"Труба ", inputs.outerDiameter, "x", inputs.innerDiameter,
                                " L=", inputs.length, " мм Масса ", mass, " кг"});
}

void calculateInto(const MassInputTexts& inputs, DecimalSeparator separator, CalcOutcome& outcome) {
    steps::calculate<Extended>(inputs, separator, outcome);
}

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator) {
    CalcOutcome outcome;
    calculateInto(
        MassInputTexts{inputs.outerDiameter, inputs.innerDiameter, inputs.length, inputs.density},
        separator, outcome);
    return outcome;
}

}  // namespace korvelin
