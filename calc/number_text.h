// Reading numbers from text and writing them as text, under a given decimal separator.
//
// None of these functions looks at the C or C++ locale: the separator is always an argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "extended.h"

namespace korvelin {

// The text-to-number rule: optional spaces, an optional sign, digits with at most one
// separator, an optional exponent, optional spaces. Returns nullopt when the text is not a
// number or its value leaves the extended range.
std::optional<Extended> textToNumber(std::string_view text, DecimalSeparator separator);

// The value rounded half away from zero at the third decimal (judged on its 18-digit form),
// right-aligned to at least 8 characters: "   2.675", "  -2.500", "   1E020".
std::string threeDecimalText(double value, DecimalSeparator separator);

// At most 15 significant digits, trailing zeros dropped: "19.966", "0", "1E15", "1.5E-5".
std::string generalText(double value, DecimalSeparator separator);

}  // namespace korvelin
