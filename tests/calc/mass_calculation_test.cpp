#include "mass_calculation.h"

#include <gtest/gtest.h>

#include <string>

namespace korvelin {
namespace {

const DecimalSeparator dot{};
const DecimalSeparator comma = *DecimalSeparator::fromCodePoint(U',');

struct Case {
    MassInputs inputs;
    OutcomeKind kind;
    std::string text;
};

void expectOutcomes(const std::vector<Case>& cases, DecimalSeparator separator) {
    for (const auto& c : cases) {
        const auto& in = c.inputs;
        SCOPED_TRACE("«" + in.outerDiameter + "» «" + in.innerDiameter + "» «" + in.length + "» «" +
                     in.density + "»");
        const CalcOutcome outcome = calculate(in, separator);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.text, c.text);
    }
}

constexpr auto Result = OutcomeKind::Result;

TEST(Calculate, GivesTheWorkedExamples) {
    expectOutcomes(
        {{{"57", "3", "1000", "7.85"}, Result, "Труба 57x3 L=1000 мм Масса 19.966 кг"},
         {{"100", "90", "6000", "7.85"}, Result, "Труба 100x90 L=6000 мм Масса 70.25 кг"},
         {{"50", "0", "1000", "7.85"}, Result, "Масса круга 50 - 15.406 кг"},
         {{"10", "10", "100", "7.8"}, Result, "Труба 10x10 L=100 мм Масса 0 кг"}},
        dot);
}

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

TEST(Calculate, EchoesTheTextsAsTyped) {
    expectOutcomes(
        {{{"  12.5  ", "0", "1000", "7.85"}, Result, "Масса круга   12.5   - 0.963 кг"},
         {{"+57", "3.", " 1e3", "7.850 "}, Result, "Труба +57x3. L= 1e3 мм Масса 19.966 кг"}},
        dot);
}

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

TEST(Calculate, LetsUnderflowBecomeZero) {
    expectOutcomes({{{"1e-200", "0", "1", "1"}, Result, "Масса круга 1e-200 - 0 кг"},
                    {{"1", "0", "1e-4000", "1"}, Result, "Масса круга 1 - 0 кг"}},
                   dot);
}

TEST(Calculate, RoundsToGramsBeforeWriting) {
    expectOutcomes(
        {{{"1000", "0", "1000000", "1000000"}, Result, "Масса круга 1000 - 785000000000 кг"},
         {{"1e5", "0", "1e6", "1e5"}, Result, "Масса круга 1e5 - 785000000000000 кг"},
         {{"1e6", "0", "1e6", "1e5"}, Result, "Масса круга 1e6 - 7.85E16 кг"}},
        dot);
}

}  // namespace
}  // namespace korvelin
