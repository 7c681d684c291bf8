// For the calculation, which pins the floating-point unit once for all of its readings.
#pragma once

#include <optional>
#include <string_view>

#include "number_text.h"

namespace korvelin::detail {

// textToNumber for a caller that already holds an ExtendedPrecisionScope.
std::optional<long double> readNumberPinned(std::string_view text, DecimalSeparator separator);

}  // namespace korvelin::detail
