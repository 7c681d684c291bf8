// The messages that refusals carry, word for word as users know them.
#pragma once

#include <string_view>

namespace korvelin::messages {

// «на», not «не»: the text users know, kept as it stands.
inline constexpr std::string_view negativeOuterDiameter = "Диаметр на может быть отрицательным!";
// The two sentences are separated by a lone carriage return.
inline constexpr std::string_view innerLargerThanOuter =
    "Проверьте введенные данные!\rНаружный диаметр не может быть меньше внутреннего!!!";
inline constexpr std::string_view conversionFailure = "Ошибка в данных! Введите число!";
inline constexpr std::string_view arithmeticOverflow = "Floating point overflow";

}  // namespace korvelin::messages
