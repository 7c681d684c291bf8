// The pure decisions of the main window: Enter leaving a field, and each calculation outcome.
#include <gtest/gtest.h>

#include "entry_rules.h"
#include "recording_view.h"

namespace korvelin::ui {
namespace {

using enum Control;

const DecimalSeparator kPoint;
const DecimalSeparator kComma = *DecimalSeparator::fromUtf8(",");

std::string conversionFailure() {
    return std::string(refusalMessage(OutcomeKind::ConversionFailure));
}

TEST(EnterInField, ConvertsRefusesBelowZeroAndMovesOn) {
    const std::string notANumber = conversionFailure();
    const struct {
        Control field;
        const char* text;
        std::optional<BoxKind> box;
        std::string boxText;
        std::optional<Control> focus;
    } cases[] = {
        {Dnar, "57", {}, "", dvnutr},
        {Dnar, "0", {}, "", dvnutr},
        {Dnar, "-0", {}, "", dvnutr},
        {Dnar, "  -0.0e5 ", {}, "", dvnutr},
        {Dnar, "-5", BoxKind::Plain, "Диаметр не может быть отрицательным!", Dnar},
        {Dnar, "-1e-4000", BoxKind::Plain, "Диаметр не может быть отрицательным!", Dnar},
        {Dnar, "abc", BoxKind::Error, notANumber, {}},
        {Dnar, "", BoxKind::Error, notANumber, {}},
        {Dnar, "7,85", BoxKind::Error, notANumber, {}},
        {dvnutr, "3", {}, "", L},
        {dvnutr, "-5", BoxKind::Plain, "Диаметр на может быть отрицательным!", dvnutr},
        {dvnutr, "", BoxKind::Error, notANumber, {}},
        {L, "1000", {}, "", Gamma},
        {L, "-1", BoxKind::Plain, "Длина на может быть отрицательной!", L},
        {L, "x", BoxKind::Error, notANumber, {}},
        {Gamma, "abc", {}, "", Raschet},
        {Gamma, "-7.85", {}, "", Raschet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(controlName(c.field)) + " «" + c.text + "»");
        const Response response = enterInField(c.field, c.text, kPoint);
        ASSERT_EQ(response.box.has_value(), c.box.has_value());
        if (c.box) {
            EXPECT_EQ(response.box->kind, *c.box);
            EXPECT_EQ(response.box->text, c.boxText);
        }
        EXPECT_EQ(response.focus, c.focus);
        EXPECT_EQ(response.line, std::nullopt);
    }
}

TEST(EnterInField, ReadsWithTheSeparatorItIsGiven) {
    EXPECT_EQ(enterInField(L, "7,85", kComma).focus, Gamma);
    EXPECT_EQ(enterInField(L, "-7,85", kComma).box->text, "Длина на может быть отрицательной!");
    EXPECT_EQ(enterInField(L, "7.85", kComma).box->kind, BoxKind::Error);
}

TEST(EnterInField, TheThreeWarningsKeepTheirOwnWording) {
    // «не» in the first, «на» in the other two: each exactly as users know it.
    EXPECT_EQ(belowZeroMessage(Dnar), "Диаметр не может быть отрицательным!");
    EXPECT_EQ(belowZeroMessage(dvnutr), "Диаметр на может быть отрицательным!");
    EXPECT_EQ(belowZeroMessage(L), "Длина на может быть отрицательной!");
    EXPECT_EQ(belowZeroMessage(Gamma), std::nullopt);
}

TEST(RespondToOutcome, ListsTheResultOrShowsTheRefusalsBox) {
    const struct {
        const char* name;
        MassInputs inputs;
        std::optional<BoxKind> box;
        std::string boxText;
        std::optional<std::string> line;
        std::optional<Control> focus;
    } cases[] = {
        {"pipe",
         {"57", "3", "1000", "7.85"},
         {},
         "",
         "Труба 57x3 L=1000 мм Масса 19.966 кг",
         Sbros},
        {"bar", {"50", "0", "1000", "7.85"}, {}, "", "Масса круга 50 - 15.406 кг", Sbros},
        {"negative outer diameter",
         {"-5", "0", "1", "1"},
         BoxKind::Plain,
         std::string(refusalMessage(OutcomeKind::NegativeOuterDiameter)),
         {},
         Dnar},
        {"inner larger than outer",
         {"5", "10", "1", "1"},
         BoxKind::Plain,
         std::string(refusalMessage(OutcomeKind::InnerLargerThanOuter)),
         {},
         {}},
        {"all empty", {"", "", "", ""}, BoxKind::Error, conversionFailure(), {}, {}},
        {"overflow goes to the default box",
         {"1e200", "0", "1", "1"},
         BoxKind::DefaultError,
         "Floating point overflow",
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Response response = respondToOutcome(calculate(c.inputs, kPoint));
        ASSERT_EQ(response.box.has_value(), c.box.has_value());
        if (c.box) {
            EXPECT_EQ(response.box->kind, *c.box);
            EXPECT_EQ(response.box->text, c.boxText);
        }
        EXPECT_EQ(response.line, c.line);
        EXPECT_EQ(response.focus, c.focus);
    }
}

}  // namespace
}  // namespace korvelin::ui
