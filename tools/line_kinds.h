// The kinds of answer line in korvelin-mass's batch format, named once: the batch writes them,
// --help lists them, and a test holds the manual's list to this one.
#pragma once

#include <optional>
#include <string_view>

#include "calc_outcome.h"

namespace korvelin::batch {

struct LineKind {
    std::string_view name;
    std::optional<OutcomeKind> outcome;  // none for a line that holds no calculation
};

// In the order --help and the manual give them.
inline constexpr LineKind kLineKinds[] = {
    {"result", OutcomeKind::Result},
    {"negative-outer-diameter", OutcomeKind::NegativeOuterDiameter},
    {"inner-larger-than-outer", OutcomeKind::InnerLargerThanOuter},
    {"conversion-failure", OutcomeKind::ConversionFailure},
    {"overflow", OutcomeKind::ArithmeticOverflow},
    {"bad-line", std::nullopt},
};

// The kind of the answer to a calculation's outcome, or with none to a line without four fields.
constexpr std::string_view lineKindName(std::optional<OutcomeKind> outcome) {
    for (const LineKind& kind : kLineKinds) {
        if (kind.outcome == outcome) {
            return kind.name;
        }
    }
    return "unknown";
}

}  // namespace korvelin::batch
