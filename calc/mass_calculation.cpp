#include "mass_calculation.h"

#include <initializer_list>

#include "extended.h"
#include "mass_calculation_steps.h"

namespace korvelin {

namespace {

std::string concatenate(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) {
        text.append(piece);
    }
    return text;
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

CalcOutcome steps::refusal(OutcomeKind kind) {
    return CalcOutcome{kind, std::string(refusalMessage(kind))};
}

CalcOutcome steps::result(const MassInputs& inputs, std::string_view mass) {
    // A solid bar is asked for by the inner diameter text "0" and no other spelling of zero.
    if (inputs.innerDiameter == "0") {
        return {OutcomeKind::Result,
                concatenate({"Масса круга ", inputs.outerDiameter, " - ", mass, " кг"})};
    }
    return {OutcomeKind::Result,
            concatenate({"Труба ", inputs.outerDiameter, "x", inputs.innerDiameter,
                         " L=", inputs.length, " мм ", "Масса ", mass, " кг"})};
}

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator) {
    return steps::calculate<Extended>(inputs, separator);
}

}  // namespace korvelin
