// The reading and the calculation run on the extended type against the same steps run on the
// x87 unit, on freshly generated cases (other seeds than the recorded ones).
// KORVELIN_X87_CASES sets the number of cases of each kind (a longer sweep).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "generated_cases.h"
#include "mass_calculation_steps.h"
#include "number_reading.h"
#include "sweep_count.h"
#include "x87_reference.h"

namespace korvelin {
namespace {

#if KORVELIN_HAS_X87

#if defined(__SANITIZE_ADDRESS__)
// A tenth of the usual count, since code instrumented by AddressSanitizer runs much slower.
constexpr std::uint64_t kDefaultCases = 20'000;
#else
constexpr std::uint64_t kDefaultCases = 200'000;
#endif

// The static local is set on the first call, so the setting is read once and both sweeps below run
// the same number of cases.
std::uint64_t casesPerKind() {
    static const std::uint64_t count = sweepCount("KORVELIN_X87_CASES", kDefaultCases);
    return count;
}

class StepsAgainstX87 : public ::testing::Test {
  protected:
    // The long double side takes its precision and rounding from the x87 control word, so the unit
    // has to be set before each test body. With a narrower precision left in it, the reference
    // itself would be wrong.
    void SetUp() override { x87::setExtendedNearest(); }
};

TEST_F(StepsAgainstX87, ConstantsAreTheCompilersNearestValues) {
    using Ours = RealTraits<Extended>;
    using X87 = RealTraits<long double>;
    // The index is printed on failure and names the table entry that differs.
    for (std::size_t i = 0; i < reading::kSmallPowerCount; ++i) {
        EXPECT_TRUE(sameBits(Ours::smallPower(i), x87::fromHardware(X87::smallPower(i)))) << i;
    }
    for (std::size_t i = 0; i < reading::kLargePowerCount; ++i) {
        EXPECT_TRUE(sameBits(Ours::largePower(i), x87::fromHardware(X87::largePower(i)))) << i;
    }
    EXPECT_TRUE(sameBits(Ours::kThreePointOneFour, x87::fromHardware(X87::kThreePointOneFour)));
}

TEST_F(StepsAgainstX87, TextToNumberGivesTheSameBits) {
    // The fixed seed makes each run draw the same cases, so a reported mismatch can be reproduced.
    // The separator is drawn before the text that uses it; changing the order or number of draws
    // changes the cases.
    generated::Cases cases(0x72656164696e6701u);
    std::uint64_t mismatches = 0;
    const std::uint64_t count = casesPerKind();
    for (std::uint64_t i = 0; i < count; ++i) {
        const DecimalSeparator separator = cases.separator();
        const std::string text = cases.numberText(separator);
        // Both sides run the same template and differ in the number type alone, so a mismatch
        // points to the arithmetic or the constants and not to the parsing. If only one side is
        // finite, that counts as a mismatch too.
        const Extended ours = reading::readNumber<Extended>(text, separator);
        const long double reference = reading::readNumber<long double>(text, separator);
        // A refusal is any value that is not finite, on either side.
        const bool agree = ours.isFinite() ? sameBits(ours, x87::fromHardware(reference))
                                           : !std::isfinite(reference);
        // The counter grows only on a disagreement, and the first five are printed. With 7
        // mismatches, five texts appear and the final check reports 7.
        if (!agree && ++mismatches <= 5) {
            ADD_FAILURE() << "«" << text << "»";
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << count;
}

TEST_F(StepsAgainstX87, CalculationGivesTheSameOutcome) {
    generated::Cases cases(0x6d61737301000000u);
    std::uint64_t mismatches = 0;
    const std::uint64_t count = casesPerKind();
    for (std::uint64_t i = 0; i < count; ++i) {
        const DecimalSeparator separator = cases.separator();
        const MassInputs in = cases.massInputs(separator);
        CalcOutcome ours;
        steps::calculate<Extended>(generated::textsOf(in), separator, ours);
        CalcOutcome reference;
        steps::calculate<long double>(generated::textsOf(in), separator, reference);
        // Outcomes are compared, not bits: a difference that disappears when the mass is rounded
        // to its text goes unnoticed here.
        if (ours != reference && ++mismatches <= 5) {
            ADD_FAILURE() << "«" << in.outerDiameter << "» «" << in.innerDiameter << "» «"
                          << in.length << "» «" << in.density << "»: " << ours.text << " / "
                          << reference.text;
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << count;
}

#else

// Keeps the suite visible as skipped on other processors, where it would otherwise be silently
// absent.
TEST(StepsAgainstX87, NeedsTheX87Unit) {
    GTEST_SKIP() << "long double is not the x87 80-bit type on this processor";
}

#endif

}  // namespace
}  // namespace korvelin
