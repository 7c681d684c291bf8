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

}  // namespace korvelin
