// The mass of a pipe or of a solid round bar, from the four texts a user typed.
#pragma once

#include <string>
#include <string_view>

#include "number_text.h"

namespace korvelin {

// The four texts exactly as typed; never trimmed or normalised.
struct MassInputs {
    std::string outerDiameter;  // mm
    std::string innerDiameter;  // mm; exactly "0" for a solid round bar
    std::string length;         // mm
    std::string density;        // kg/dm3
};

// The same four texts held elsewhere, for callers that need not copy them.
struct MassInputTexts {
    std::string_view outerDiameter;
    std::string_view innerDiameter;
    std::string_view length;
    std::string_view density;
};

enum class OutcomeKind {
    Result,
    NegativeOuterDiameter,
    InnerLargerThanOuter,
    ConversionFailure,
    ArithmeticOverflow,
};

namespace messages {
// «на», not «не»: the text users know, kept as it stands.
inline constexpr std::string_view negativeOuterDiameter = "Диаметр на может быть отрицательным!";
// The two sentences are separated by a lone carriage return.
inline constexpr std::string_view innerLargerThanOuter =
    "Проверьте введенные данные!\rНаружный диаметр не может быть меньше внутреннего!!!";
inline constexpr std::string_view conversionFailure = "Ошибка в данных! Введите число!";
inline constexpr std::string_view arithmeticOverflow = "Floating point overflow";
}  // namespace messages

// Either the result line (kind Result) or a refusal with its message.
struct CalcOutcome {
    OutcomeKind kind = OutcomeKind::Result;
    std::string text;

    bool isResult() const { return kind == OutcomeKind::Result; }
    friend bool operator==(const CalcOutcome&, const CalcOutcome&) = default;
};

// The message a refusal carries; empty for a result.
std::string_view refusalMessage(OutcomeKind kind);

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator);
// calculate for texts held elsewhere, without copying them, into an outcome whose text buffer
// is reused: for callers that run many calculations.
void calculateInto(const MassInputTexts& inputs, DecimalSeparator separator, CalcOutcome& outcome);

}  // namespace korvelin
