// Writes the recorded results to standard output: the generated cases with what the x87 unit
// gives for them, through the calculation's own steps run on its long double.
//   record_x87_results > x87-results.txt
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "generated_cases.h"
#include "mass_calculation_steps.h"
#include "number_reading.h"
#include "operand_classes.h"
#include "recorded_format.h"
#include "utf.h"
#include "x87_reference.h"

namespace korvelin {
namespace {

// The test that reads the recorded file expects exactly this many lines of kinds t, f, n and c, so
// a change to one of these four counts must be made there too.
constexpr int kTexts = 80'000;
constexpr int kFromDouble = 10'000;
constexpr int kToDouble = 25'000;
constexpr int kCalculations = 80'000;
constexpr int kOperationsPerClass = 700;  // for each of the four operations

// Gives the separator as bare hexadecimal, the form the test parses back in base 16: a comma
// becomes 2c, U+066B becomes 66b. The decoded result is dereferenced unchecked, so the separator
// must hold valid UTF-8.
std::string codePointHex(DecimalSeparator separator) {
    const char32_t codePoint = text::decodeUtf8(separator.utf8())->codePoint;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(codePoint));
    return hex;
}

void recordTexts(std::ostream& out) {
    generated::Cases cases(0x7465787473000001u);
    for (int i = 0; i < kTexts; ++i) {
        const DecimalSeparator separator = cases.separator();
        const std::string text = cases.numberText(separator);
        const long double value = reading::readNumber<long double>(text, separator);
        // Infinity and NaN both become a dash; the test writes the same dash when textToNumber
        // gives no value.
        out << "t\t" << codePointHex(separator) << '\t' << recorded::escape(text) << '\t'
            << (std::isfinite(value) ? recorded::hexOf(x87::fromHardware(value)) : "-") << '\n';
    }
}

void recordConversions(std::ostream& out) {
    // The standard fixes this engine's output for a given seed, and the draws below use remainders
    // and masks instead of library distributions, so every standard library yields the same cases.
    std::mt19937_64 random(0x636f6e7665727400u);
    for (int i = 0; i < kFromDouble; ++i) {
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        out << "f\t" << recorded::hexOf(d) << '\t'
            << recorded::hexOf(x87::fromHardware(static_cast<long double>(d))) << '\n';
    }
    for (int i = 0; i < kToDouble; ++i) {
        // Exponents across the double's range and a little past both ends; a third of the
        // significands halfway or nearly halfway between two doubles.
        const int exponent = Extended::kExponentBias - 1100 + static_cast<int>(random() % 2200);
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        if (random() % 3 == 0) {
            // A normal double keeps 53 of the 64 significand bits, so the low 11 (mask 0x7FF) are
            // rounded away and 0x400 is exactly half a step. Low bits 0x400 are a tie and go to
            // the even neighbour; 0x401, made one time in three here, lies just above and goes up.
            significand = (significand & ~std::uint64_t{0x7FF}) | 0x400 | (random() % 3 == 0);
        }
        const Extended x =
            Extended::fromBits(random() & 1, static_cast<std::uint16_t>(exponent), significand);
        out << "n\t" << recorded::hexOf(x) << '\t'
            << recorded::hexOf(static_cast<double>(x87::toHardware(x))) << '\n';
    }
}

void recordOperations(std::ostream& out) {
    struct Operation {
        char name;
        long double (*hardware)(long double, long double);
    };
    const Operation operations[] = {
        {'+', [](long double a, long double b) { return a + b; }},
        {'-', [](long double a, long double b) { return a - b; }},
        {'*', [](long double a, long double b) { return a * b; }},
        {'/', [](long double a, long double b) { return a / b; }},
    };
    for (const Operation& op : operations) {
        for (const operands::NamedClass& c : operands::pairClasses()) {
            // Each class starts afresh from a seed that depends only on the operator's character,
            // so adding or reordering classes leaves the operands of the others unchanged.
            operands::Operands generator(0x7265636f72640000u + static_cast<unsigned>(op.name));
            for (int i = 0; i < kOperationsPerClass; ++i) {
                const operands::Pair p = c.make(generator);
                const long double result = op.hardware(x87::toHardware(p.a), x87::toHardware(p.b));
                out << "o\t" << op.name << '\t' << recorded::hexOf(p.a) << '\t'
                    << recorded::hexOf(p.b) << '\t' << recorded::hexOf(x87::fromHardware(result))
                    << '\n';
            }
        }
    }
}

void recordCalculations(std::ostream& out) {
    generated::Cases cases(0x63616c6300000001u);
    for (int i = 0; i < kCalculations; ++i) {
        const DecimalSeparator separator = cases.separator();
        const MassInputs in = cases.massInputs(separator);
        CalcOutcome outcome;
        steps::calculate<long double>(generated::textsOf(in), separator, outcome);
        // The outcome's kind goes out as its enumerator's number, so renumbering that enumeration
        // makes earlier recordings disagree.
        out << "c\t" << codePointHex(separator) << '\t' << recorded::escape(in.outerDiameter)
            << '\t' << recorded::escape(in.innerDiameter) << '\t' << recorded::escape(in.length)
            << '\t' << recorded::escape(in.density) << '\t' << static_cast<int>(outcome.kind)
            << '\t' << recorded::escape(outcome.text) << '\n';
    }
}

}  // namespace
}  // namespace korvelin

int main() {
    // Precision and rounding live in the unit's control word, not in the long double type, so this
    // must come before the first recorded calculation.
    korvelin::x87::setExtendedNearest();
    std::ios::sync_with_stdio(false);
    korvelin::recordTexts(std::cout);
    korvelin::recordConversions(std::cout);
    korvelin::recordCalculations(std::cout);
    korvelin::recordOperations(std::cout);
    return std::cout ? 0 : 1;
}
