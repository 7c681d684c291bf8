#include "field_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

const DecimalSeparator dot{};
const DecimalSeparator comma = *DecimalSeparator::fromCodePoint(U',');

struct FieldCase {
    std::string text;
    DecimalSeparator separator;
    FieldValue value;
};

TEST(CheckFieldValue, ConvertsByTheCalculationsRuleAndLooksAtTheSignOnly) {
    const std::vector<FieldCase> cases = {
        {"57", dot, FieldValue::NotBelowZero},
        {"  12.5  ", dot, FieldValue::NotBelowZero},
        {"0", dot, FieldValue::NotBelowZero},
        {"-0", dot, FieldValue::NotBelowZero},  // negative zero equals zero
        {"-.", dot, FieldValue::NotBelowZero},
        {"1e400", dot, FieldValue::NotBelowZero},  // beyond a double, within the extended range
        {"-5", dot, FieldValue::BelowZero},
        {"-1e-4940", dot, FieldValue::BelowZero},     // a subnormal keeps its sign
        {"-1e-4960", dot, FieldValue::NotBelowZero},  // too small even for that: negative zero
        {"-7,85", comma, FieldValue::BelowZero},
        {"abc", dot, FieldValue::NotANumber},
        {"", dot, FieldValue::NotANumber},
        {"7,85", dot, FieldValue::NotANumber},
        {"7.85", comma, FieldValue::NotANumber},
        {"-2e4932", dot, FieldValue::NotANumber},  // leaves the extended range
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkFieldValue(c.text, c.separator), c.value);
    }
}

}  // namespace
}  // namespace korvelin
