// The check that Enter makes of one field's value in the main window, by the calculation's own
// rule for reading numbers, so that no window needs the number type.
#pragma once

#include <string_view>

#include "decimal_separator.h"

namespace korvelin {

enum class FieldValue {
    NotBelowZero,  // converted, and not below zero: zero and negative zero pass
    BelowZero,     // converted, and below zero
    NotANumber,    // not converted: the calculation's conversion failure
};

FieldValue checkFieldValue(std::string_view text, DecimalSeparator separator);

}  // namespace korvelin
