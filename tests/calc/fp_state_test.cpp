// The calculation must not depend on how the caller left the floating-point units.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <vector>

#include "mass_calculation.h"

namespace korvelin {
namespace {

const std::vector<MassInputs> kInputs = {
    {"57", "3", "1000", "7.85"},
    {"100", "90", "6000", "7.85"},
    {"50", "0", "1000", "7.85"},
    {"0.1", "0.03", "333.3", "7.77"},
    {"12.345678", "0", "987.654321", "2.7"},
    {"1e160", "0", "1", "1"},
    {"100", "0", "1e400", "1"},
    {"1e-200", "0", "1", "1"},
    {"1234567.891", "1", "1e9", "8"},
    {"x", "0", "1", "1"},
};

std::vector<CalcOutcome> outcomes() {
    std::vector<CalcOutcome> result;
    for (const auto& inputs : kInputs) {
        result.push_back(calculate(inputs, DecimalSeparator{}));
    }
    return result;
}

// The rounding directions every processor has, set through the C library.
TEST(FloatingPointState, ResultsDoNotDependOnTheRoundingDirection) {
    const int saved = std::fegetround();
    const std::vector<CalcOutcome> expected = outcomes();
    for (const int direction : {FE_TOWARDZERO, FE_UPWARD, FE_DOWNWARD}) {
        ASSERT_EQ(std::fesetround(direction), 0);
        const std::vector<CalcOutcome> got = outcomes();
        std::fesetround(saved);
        EXPECT_EQ(got, expected) << "rounding direction " << direction;
    }
}

#if defined(__x86_64__) || defined(__i386__)

std::uint16_t x87Control() {
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}
void setX87Control(std::uint16_t control) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(control));
}
std::uint32_t mxcsr() {
    std::uint32_t value;
    asm volatile("stmxcsr %0" : "=m"(value));
    return value;
}
void setMxcsr(std::uint32_t value) {
    asm volatile("ldmxcsr %0" : : "m"(value));
}

struct FpState {
    const char* name;
    std::uint16_t x87;
    std::uint32_t sse;
};

// The x87 unit's precision control and the exception masks of both units, which only x86 has.
TEST(FloatingPointState, ResultsDoNotDependOnTheX86UnitsSettings) {
    const std::uint16_t savedX87 = x87Control();
    const std::uint32_t savedSse = mxcsr();
    const std::vector<CalcOutcome> expected = outcomes();

    const FpState states[] = {
        {"53-bit precision", 0x027F, 0x1F80},
        {"24-bit precision", 0x007F, 0x1F80},
        {"rounding toward zero", 0x0F7F, 0x7F80},
        {"rounding upward", 0x0B7F, 0x5F80},
        // Overflow, division by zero and invalid operation unmasked: nothing may trap, even
        // though the overflow cases overflow.
        {"exceptions unmasked", 0x0372, 0x1D00},
    };
    for (const auto& state : states) {
        setX87Control(state.x87);
        setMxcsr(state.sse);
        const std::vector<CalcOutcome> got = outcomes();
        const std::uint16_t x87After = x87Control();
        const std::uint32_t sseAfter = mxcsr() & ~0x3Fu;  // the sticky flags are not settings
        setX87Control(savedX87);
        setMxcsr(savedSse);
        EXPECT_EQ(got, expected) << state.name;
        EXPECT_EQ(x87After, state.x87) << state.name << ": caller's x87 settings kept";
        EXPECT_EQ(sseAfter, state.sse) << state.name << ": caller's SSE settings kept";
    }
}

#endif

}  // namespace
}  // namespace korvelin
