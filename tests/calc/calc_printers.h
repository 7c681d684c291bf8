// How GoogleTest shows the calculation's types in a failure: the kind and the text, not bytes.
#pragma once

#include <ostream>

#include "mass_calculation.h"

namespace korvelin {

// Gives GoogleTest readable text for the calculation's types when an assertion fails: it finds
// each PrintTo by argument-dependent lookup, so the overloads must stay in the types' own
// namespace, and the guillemets make an empty text or a stray space visible.
inline const char* kindName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Result:
            return "Result";
        case OutcomeKind::NegativeOuterDiameter:
            return "NegativeOuterDiameter";
        case OutcomeKind::InnerLargerThanOuter:
            return "InnerLargerThanOuter";
        case OutcomeKind::ConversionFailure:
            return "ConversionFailure";
        case OutcomeKind::ArithmeticOverflow:
            return "ArithmeticOverflow";
    }
    // Reached only by a value that matches no case; without a default label, the compiler can warn
    // when a new kind is not listed.
    return "unknown OutcomeKind";
}

inline void PrintTo(OutcomeKind kind, std::ostream* out) {
    *out << kindName(kind);
}

inline void PrintTo(const CalcOutcome& outcome, std::ostream* out) {
    *out << kindName(outcome.kind) << " «" << outcome.text << "»";
}

inline void PrintTo(const MassInputs& inputs, std::ostream* out) {
    *out << "«" << inputs.outerDiameter << "» «" << inputs.innerDiameter << "» «" << inputs.length
         << "» «" << inputs.density << "»";
}

inline void PrintTo(const DecimalSeparator& separator, std::ostream* out) {
    *out << "separator «" << separator.utf8() << "»";
}

}  // namespace korvelin
