/*
 * Runs the step templates on Extended; calculate only lends views of its own strings to
 * calculateInto, and the outcome keeps none of them.
 */
#include "mass_calculation.h"

#include "mass_calculation_steps.h"

namespace korvelin {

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
