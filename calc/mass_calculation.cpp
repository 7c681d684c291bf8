#include "mass_calculation.h"

#include "mass_calculation_steps.h"

namespace korvelin {

void calculateInto(const MassInputTexts& inputs, DecimalSeparator separator, CalcOutcome& outcome) {
    steps::calculate<Extended>(inputs, separator, outcome);
}

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator) {
    // A pipe's line holds its four texts, 37 bytes of fixed pieces and a mass text of at most
    // 25 (a bar's line less). Its room taken first, the allocation runs beside the calculation
    // instead of after it.
    constexpr std::size_t kRoomBesideTheTexts = 64;
    CalcOutcome outcome;
    outcome.text.reserve(inputs.outerDiameter.size() + inputs.innerDiameter.size() +
                         inputs.length.size() + inputs.density.size() + kRoomBesideTheTexts);
    calculateInto(
        MassInputTexts{inputs.outerDiameter, inputs.innerDiameter, inputs.length, inputs.density},
        separator, outcome);
    return outcome;
}

}  // namespace korvelin
