// What one calculation gives: its result line or a refusal with the message a user reads.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

enum class OutcomeKind {
    Result,
    NegativeOuterDiameter,
    InnerLargerThanOuter,
    ConversionFailure,
    ArithmeticOverflow,
};

// Either the result line (kind Result) or a refusal with its message.
struct CalcOutcome {
    OutcomeKind kind = OutcomeKind::Result;
    std::string text;

    bool isResult() const { return kind == OutcomeKind::Result; }
    friend bool operator==(const CalcOutcome&, const CalcOutcome&) = default;
};

// The message a refusal carries; empty for a result.
std::string_view refusalMessage(OutcomeKind kind);

}  // namespace korvelin
