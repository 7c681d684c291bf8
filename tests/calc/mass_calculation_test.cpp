/*
 * Checks the whole path from four typed texts (outer diameter, inner diameter, length, density) to
 * one outcome, its kind together with its exact line. Most tests hand a table of rows to one
 * helper, which runs calculate on each row and compares both parts. Together the rows pin an
 * order: outer diameter and its sign, inner diameter and the comparison of the two, area, length,
 * volume, density, mass, then rounding to grams and writing. The tests share only constants, so
 * they can run in any order.
 */
#include "mass_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_printers.h"
#include "messages.h"

namespace korvelin {
namespace {

const DecimalSeparator dot{};
const DecimalSeparator comma = *DecimalSeparator::fromCodePoint(U',');

// A row of a table. For a refusal the text is the message itself, so changed wording fails a row
// just as a wrong kind does.
struct Case {
    MassInputs inputs;
    OutcomeKind kind;
    std::string text;
};

void expectOutcomes(const std::vector<Case>& cases, DecimalSeparator separator) {
    for (const auto& c : cases) {
        // Every row goes through the same comparison, so this trace is what tells which inputs a
        // failure belongs to.
        SCOPED_TRACE(testing::PrintToString(c.inputs));
        EXPECT_EQ(calculate(c.inputs, separator), (CalcOutcome{c.kind, c.text}));
    }
}

constexpr auto Result = OutcomeKind::Result;

// The first row by hand: 57 x 57 - 3 x 3 = 3240, times 3.14 / 4 is 2543.4, times 1000 / 1000000 is
// 2.5434, times 7.85 is 19.96569, shown as 19.966. Equal diameters are accepted and weigh 0.
TEST(Calculate, GivesTheWorkedExamples) {
    expectOutcomes(
        {{{"57", "3", "1000", "7.85"}, Result, "Труба 57x3 L=1000 мм Масса 19.966 кг"},
         {{"100", "90", "6000", "7.85"}, Result, "Труба 100x90 L=6000 мм Масса 70.25 кг"},
         {{"50", "0", "1000", "7.85"}, Result, "Масса круга 50 - 15.406 кг"},
         {{"10", "10", "100", "7.8"}, Result, "Труба 10x10 L=100 мм Масса 0 кг"}},
        dot);
}

// One separator serves both directions: with a comma, 7.85 no longer reads and the mass is written
// 19,966.
TEST(Calculate, FollowsTheSeparatorInReadingAndWriting) {
    expectOutcomes(
        {{{"57", "3", "1000", "7,85"}, Result, "Труба 57x3 L=1000 мм Масса 19,966 кг"},
         {{"57", "3", "1000", "7.85"},
          OutcomeKind::ConversionFailure,
          std::string(messages::conversionFailure)},
         {{"50", "0,0", "1000", "7,85"}, Result, "Труба 50x0,0 L=1000 мм Масса 15,406 кг"}},
        comma);
    const auto arabic = *DecimalSeparator::fromCodePoint(U'\u066B');
    EXPECT_EQ(calculate({"57", "3", "1000", "7\u066B85"}, arabic).text,
              "Труба 57x3 L=1000 мм Масса 19\u066B966 кг");
}

// The bar wording needs the inner text to be exactly "0"; its value does not matter. The texts 00,
// -0 and a lone separator read as zero and give the same 15.406, yet keep the pipe wording and
// their own spelling.
TEST(Calculate, ChoosesTheBarWordingByTheTextZeroAlone) {
    expectOutcomes(
        {{{"50", "0.0", "1000", "7.85"}, Result, "Труба 50x0.0 L=1000 мм Масса 15.406 кг"},
         {{"50", "00", "1000", "7.85"}, Result, "Труба 50x00 L=1000 мм Масса 15.406 кг"},
         {{"50", " 0", "1000", "7.85"}, Result, "Труба 50x 0 L=1000 мм Масса 15.406 кг"},
         {{"50", "-0", "1000", "7.85"}, Result, "Труба 50x-0 L=1000 мм Масса 15.406 кг"},
         {{"50", ".", "1000", "7.85"}, Result, "Труба 50x. L=1000 мм Масса 15.406 кг"},
         // The bar line leaves the length out. 30.81125 is stored just below the tie.
         {{"50", "0", "2000", "7.85"}, Result, "Масса круга 50 - 30.811 кг"}},
        dot);
}

// Diameters and length come back with their blanks, signs and exponents, while the arithmetic uses
// the values read from them.
TEST(Calculate, EchoesTheTextsAsTyped) {
    expectOutcomes(
        {{{"  12.5  ", "0", "1000", "7.85"}, Result, "Масса круга   12.5   - 0.963 кг"},
         {{"+57", "3.", " 1e3", "7.850 "}, Result, "Труба +57x3. L= 1e3 мм Масса 19.966 кг"}},
        dot);
}

// An x in a later field proves that the field is not reached: -10 is refused before the inner
// diameter is read, and 12 inside 10 before the length is. Reading all fields first would turn
// these rows into conversion failures. -0 does not count as negative and goes on to a mass of 0.
TEST(Calculate, RefusesInTheOrderTheFieldsAreRead) {
    const std::string negative(messages::negativeOuterDiameter);
    const std::string larger(messages::innerLargerThanOuter);
    const std::string failure(messages::conversionFailure);
    expectOutcomes({{{"-10", "x", "x", "x"}, OutcomeKind::NegativeOuterDiameter, negative},
                    {{"-0.001", "0", "1", "1"}, OutcomeKind::NegativeOuterDiameter, negative},
                    {{"10", "12", "x", "x"}, OutcomeKind::InnerLargerThanOuter, larger},
                    {{"-0", "0", "100", "7.85"}, Result, "Масса круга -0 - 0 кг"},
                    {{"", "", "", ""}, OutcomeKind::ConversionFailure, failure},
                    {{"x", "12", "1", "1"}, OutcomeKind::ConversionFailure, failure},
                    {{"10", "", "1", "1"}, OutcomeKind::ConversionFailure, failure},
                    {{"10", "5", "", "1"}, OutcomeKind::ConversionFailure, failure},
                    {{"10", "5", "1", ""}, OutcomeKind::ConversionFailure, failure},
                    {{"10", "5", "1", "7.85\t"}, OutcomeKind::ConversionFailure, failure}},
                   dot);
}

// An inner diameter of -12 is not larger than 10, so it passes the comparison, but its square is
// larger: 100 - 144 = -44 leads to a mass of -0.027.
TEST(Calculate, LeavesOtherSignsToTheArithmetic) {
    expectOutcomes(
        {{{"10", "-12", "100", "7.85"}, Result, "Труба 10x-12 L=100 мм Масса -0.027 кг"},
         {{"57", "3", "-1000", "7.85"}, Result, "Труба 57x3 L=-1000 мм Масса -19.966 кг"},
         {{"57", "3", "1000", "-7.85"}, Result, "Труба 57x3 L=1000 мм Масса -19.966 кг"}},
        dot);
}

TEST(Calculate, SeparatesTheTwoSentencesByACarriageReturnAlone) {
    EXPECT_EQ(calculate({"10", "12", "1", "1"}, dot).text,
              "Проверьте введенные данные!\rНаружный диаметр не может быть меньше "
              "внутреннего!!!");
}

// Inputs that read well can still overflow a stored double: 7850 x 1e400 / 1000000 is 7.85e397,
// and a double ends near 1.8e308. The last two rows stay inside, one with 7.85E303, the other
// because an area of 0 keeps the later products at 0.
TEST(Calculate, ReportsOverflowAnywhereInTheArithmetic) {
    const std::string overflow(messages::arithmeticOverflow);
    constexpr auto Overflow = OutcomeKind::ArithmeticOverflow;
    expectOutcomes(
        {
            {{"1e160", "0", "1", "1"}, Overflow, overflow},        // area above double
            {{"1e3000", "1e3000", "1", "1"}, Overflow, overflow},  // D x D above extended
            {{"100", "0", "1e400", "1"}, Overflow, overflow},      // volume
            {{"100", "0", "1e300", "1e300"}, Overflow, overflow},  // mass
            {{"1e150", "0", "1e10", "1"}, Result, "Масса круга 1e150 - 7.85E303 кг"},
            {{"10", "10", "1e400", "1e4000"}, Result, "Труба 10x10 L=1e400 мм Масса 0 кг"},
        },
        dot);
}

// Unlike overflow, underflow is no failure: 1e-200 squared is 1e-400, which an extended value can
// hold but a double stores as 0.
TEST(Calculate, LetsUnderflowBecomeZero) {
    expectOutcomes({{{"1e-200", "0", "1", "1"}, Result, "Масса круга 1e-200 - 0 кг"},
                    {{"1", "0", "1e-4000", "1"}, Result, "Масса круга 1 - 0 кг"}},
                   dot);
}

// Each row's line comes out differently when the step it names is done any other plausible
// way: the values were found by changing that step and looking for a line that changes.
struct StepCase {
    // Goes into the trace, so a failing row names the step that changed.
    const char* guards;
    MassInputs inputs;
    const char* line;
};

TEST(Calculate, DoesEachStepOfTheArithmeticAsDocumented) {
    // The tie row by hand: 1000 x 1000 x 3.14 / 4 is 785000, times 875 / 1000000 is 686.875, times
    // 8.7 is 5975.8125. Away from zero that becomes 5975.813, to even it would be 5975.812. The
    // inputs are chosen to the last digit, so editing one may leave its row unable to detect
    // anything.
    const StepCase cases[] = {
        {"the area is D*D - d*d, not (D-d)*(D+d)",
         {"61405.4293807086", "61405.4293807085", "84259178.8", "54396.9"},
         "Труба 61405.4293807086x61405.4293807085 L=84259178.8 мм Масса 44.187 кг"},
        {"3.14 is the extended value nearest to it, not the double",
         {"4981430.94", "3316509", "460860.314", "2.51631"},
         "Труба 4981430.94x3316509 L=460860.314 мм Масса 12576716611534.9 кг"},
        {"the area is stored as a double before the volume uses it",
         {"4307065.6728", "0", "558614.7114", "9.812"},
         "Масса круга 4307065.6728 - 79818314515618.6 кг"},
        {"the volume is stored as a double before the mass uses it",
         {"500.0", "0", "127", "10"},
         "Масса круга 500.0 - 249.237 кг"},
        {"the volume multiplies L by A first, then divides by 1000000",
         {"1252632.53", "0", "151002.962710", "3.37362"},
         "Масса круга 1252632.53 - 627478225085.755 кг"},
        {"the volume divides by 1000000, not multiplies by 1e-6",
         {"1930742.50451", "0", "214471", "13"},
         "Масса круга 1930742.50451 - 8158875400907.47 кг"},
        {"an exact binary tie of grams rounds away from zero, not to even",
         {"1000", "0", "875", "8.7"},
         "Масса круга 1000 - 5975.813 кг"},
        // L makes the volume exactly 1 dm3, so the mass is the double nearest to the density,
        // 1.05849999999999999644..., whose 18-digit form 1.05850000000000000 is a tie.
        {"grams are judged on the 18-digit form, not on the exact binary value",
         {"1", "0", "1273885.35031847133757961783439490446", "1.0585"},
         "Масса круга 1 - 1.059 кг"},
        {"grams are read back as an extended value, then stored as a double",
         {"80998.26", "0", "34080.358", "56916"},
         "Масса круга 80998.26 - 9989863511360.71 кг"},
        {"the shown mass is the general text of the grams, not of the mass",
         {"70335", "440", "22182.1234", "16481"},
         "Труба 70335x440 L=22182.1234 мм Масса 1419653378609.61 кг"},
        {"a mantissa of more than 19 digits is read without wrapping",
         {"12345678901234567890123e-20", "0", "1000", "7.85"},
         "Масса круга 12345678901234567890123e-20 - 93.922 кг"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        EXPECT_EQ(calculate(c.inputs, dot), (CalcOutcome{Result, c.line}));
    }
}

TEST(Calculate, StopsAtTheFirstStepThatFails) {
    const CalcOutcome overflow{OutcomeKind::ArithmeticOverflow,
                               std::string(messages::arithmeticOverflow)};
    // The area overflows before the length is read, and the volume before the density is.
    EXPECT_EQ(calculate({"1e160", "0", "x", "x"}, dot), overflow);
    // The length 1e400 fits the extended range and the area is only 7850, so the volume is the
    // first step to fail. Reading the density earlier would give a conversion failure instead.
    EXPECT_EQ(calculate({"100", "0", "1e400", "x"}, dot), overflow);
}

// The general text keeps 15 digits and turns to an exponent from 1e15 on: 785000000000000 is still
// written out, while a hundred times as much becomes 7.85E16.
TEST(Calculate, RoundsToGramsBeforeWriting) {
    expectOutcomes(
        {{{"1000", "0", "1000000", "1000000"}, Result, "Масса круга 1000 - 785000000000 кг"},
         {{"1e5", "0", "1e6", "1e5"}, Result, "Масса круга 1e5 - 785000000000000 кг"},
         {{"1e6", "0", "1e6", "1e5"}, Result, "Масса круга 1e6 - 7.85E16 кг"}},
        dot);
}

}  // namespace
}  // namespace korvelin
