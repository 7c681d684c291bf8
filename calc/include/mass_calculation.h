// The mass of a pipe or of a solid round bar, from the four texts a user typed.
#pragma once

#include "calc_outcome.h"
#include "decimal_separator.h"
#include "mass_inputs.h"

namespace korvelin {

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator);
// calculate for texts held elsewhere, without copying them, into an outcome whose text buffer
// is reused: for callers that run many calculations.
void calculateInto(const MassInputTexts& inputs, DecimalSeparator separator, CalcOutcome& outcome);

}  // namespace korvelin
