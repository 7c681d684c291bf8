// The message each refusal carries, and a refusal as the calculation gives it.
#include "calc_outcome.h"
#include "mass_calculation_steps.h"
#include "messages.h"

namespace korvelin {

// No default case, so a compiler that checks enum switches can point out a kind added without a
// message.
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
        // Not a refusal: it leaves the switch for the empty view below, as would a value outside
        // the listed kinds.
        case OutcomeKind::Result:
            break;
    }
    return {};
}

// Sets kind and text from the same argument so that they agree; whatever else the outcome holds
// stays as the caller left it.
void steps::refusal(OutcomeKind kind, CalcOutcome& outcome) {
    outcome.kind = kind;
    outcome.text.assign(refusalMessage(kind));
}

}  // namespace korvelin
