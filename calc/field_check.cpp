/*
 * Converts the text through textToNumber and reduces the outcome to its sign or a failure.
 */
#include "field_check.h"

#include <optional>

#include "extended.h"
#include "number_text.h"

namespace korvelin {

FieldValue checkFieldValue(std::string_view text, DecimalSeparator separator) {
    const std::optional<Extended> value = textToNumber(text, separator);
    if (!value) {
        return FieldValue::NotANumber;
    }
    // The comparison is strict, so negative zero, equal to zero, gives NotBelowZero.
    return *value < Extended{} ? FieldValue::BelowZero : FieldValue::NotBelowZero;
}

}  // namespace korvelin
