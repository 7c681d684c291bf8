// The pure decisions of the main window: Enter leaving a field, and each calculation outcome.
#include <gtest/gtest.h>

#include "entry_rules.h"
#include "printing.h"

namespace korvelin::ui {
namespace {

using enum Control;

// A default separator reads a point: with it \"7,85\" is refused and \"-0.0e5\" is accepted.
const DecimalSeparator kPoint;
const DecimalSeparator kComma = *DecimalSeparator::fromUtf8(",");

// Objects at namespace scope in one file are initialized in the order of their definitions, so
// this text has to stand above the responses and tables that copy it.
const std::string kNotANumber(refusalMessage(OutcomeKind::ConversionFailure));

// Box and line stay empty, so comparing whole responses also proves that no message accompanies
// the move.
Response movesTo(Control next) {
    return {.focus = next};
}

// The focus names the field itself, which sends the user back to the value to correct.
Response warns(Control field, std::string_view text) {
    return {.box = Response::Box{BoxKind::Plain, std::string(text)}, .focus = field};
}

// No focus is given here, unlike in a warning about a negative value: a text that is not a number
// leaves the focus where it is.
const Response kRefusesTheText = {.box = Response::Box{BoxKind::Error, kNotANumber}};

// Rows that leave out the separator are read with a point.
struct EnterCase {
    Control field;
    const char* text;
    DecimalSeparator separator = kPoint;
    Response response;
};

// The quotation marks keep an empty text or surrounding blanks visible in a failure message.
void PrintTo(const EnterCase& c, std::ostream* out) {
    PrintTo(c.field, out);
    *out << " «" << c.text << "» with «" << c.separator.utf8() << "»";
}

class EnterInField : public ::testing::TestWithParam<EnterCase> {};

// Negative zero passes, being no less than zero. \"-1e-4000\" must still warn, although a double,
// whose smallest magnitude is about 5e-324, would round it to zero. Gamma moves on even with
// \"abc\", since its text is not checked on Enter.
TEST_P(EnterInField, ChecksTheValueAndMovesOn) {
    const EnterCase& c = GetParam();
    EXPECT_EQ(enterInField(c.field, c.text, c.separator), c.response);
}

// «не» in the first warning, «на» in the other two: each exactly as users know it.
const EnterCase kEnterCases[] = {
    {.field = Dnar, .text = "57", .response = movesTo(dvnutr)},
    {.field = Dnar, .text = "0", .response = movesTo(dvnutr)},
    {.field = Dnar, .text = "-0", .response = movesTo(dvnutr)},
    {.field = Dnar, .text = "  -0.0e5 ", .response = movesTo(dvnutr)},
    {.field = Dnar, .text = "-5", .response = warns(Dnar, "Диаметр не может быть отрицательным!")},
    {.field = Dnar,
     .text = "-1e-4000",
     .response = warns(Dnar, "Диаметр не может быть отрицательным!")},
    {.field = Dnar, .text = "abc", .response = kRefusesTheText},
    {.field = Dnar, .text = "", .response = kRefusesTheText},
    {.field = Dnar, .text = "7,85", .response = kRefusesTheText},
    {.field = dvnutr, .text = "3", .response = movesTo(L)},
    {.field = dvnutr,
     .text = "-5",
     .response = warns(dvnutr, "Диаметр на может быть отрицательным!")},
    {.field = dvnutr, .text = "", .response = kRefusesTheText},
    {.field = L, .text = "1000", .response = movesTo(Gamma)},
    {.field = L, .text = "-1", .response = warns(L, "Длина на может быть отрицательной!")},
    {.field = L, .text = "x", .response = kRefusesTheText},
    {.field = Gamma, .text = "abc", .response = movesTo(Raschet)},
    {.field = Gamma, .text = "-7.85", .response = movesTo(Raschet)},

    // The separator given is the one read with.
    {.field = L, .text = "7,85", .separator = kComma, .response = movesTo(Gamma)},
    {.field = L,
     .text = "-7,85",
     .separator = kComma,
     .response = warns(L, "Длина на может быть отрицательной!")},
    {.field = L, .text = "7.85", .separator = kComma, .response = kRefusesTheText},
};

INSTANTIATE_TEST_SUITE_P(Table, EnterInField, ::testing::ValuesIn(kEnterCases));

struct OutcomeCase {
    const char* name;
    CalcOutcome outcome;
    Response response;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class RespondToOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// The outcome's kind chooses the box and the focus, while its text passes through unchanged:
// \"Floating point overflow\" gets no full stop at this stage.
TEST_P(RespondToOutcome, ListsTheResultOrShowsTheRefusalsBox) {
    const OutcomeCase& c = GetParam();
    EXPECT_EQ(respondToOutcome(c.outcome), c.response);
}

// The refusal rows take the text from the same source for input and expectation, so they test
// where the message goes, not its wording.
std::string message(OutcomeKind kind) {
    return std::string(refusalMessage(kind));
}

// Of the refusals, the negative outer diameter alone moves the focus, because it points at one
// field. An inner diameter larger than the outer involves two, so the focus is left alone.
const OutcomeCase kOutcomeCases[] = {
    {.name = "result",
     .outcome = {OutcomeKind::Result, "Труба 57x3 L=1000 мм Масса 19.966 кг"},
     .response = {.line = "Труба 57x3 L=1000 мм Масса 19.966 кг", .focus = Sbros}},
    {.name = "negative outer diameter",
     .outcome = {OutcomeKind::NegativeOuterDiameter, message(OutcomeKind::NegativeOuterDiameter)},
     .response = {.box = Response::Box{BoxKind::Plain, message(OutcomeKind::NegativeOuterDiameter)},
                  .focus = Dnar}},
    {.name = "inner larger than outer",
     .outcome = {OutcomeKind::InnerLargerThanOuter, message(OutcomeKind::InnerLargerThanOuter)},
     .response = {.box =
                      Response::Box{BoxKind::Plain, message(OutcomeKind::InnerLargerThanOuter)}}},
    {.name = "conversion failure",
     .outcome = {OutcomeKind::ConversionFailure, kNotANumber},
     .response = kRefusesTheText},
    {.name = "arithmetic overflow",
     .outcome = {OutcomeKind::ArithmeticOverflow, "Floating point overflow"},
     .response = {.box = Response::Box{BoxKind::DefaultError, "Floating point overflow"}}},
};

// Without this line the suite above would have no rows to run on.
INSTANTIATE_TEST_SUITE_P(Table, RespondToOutcome, ::testing::ValuesIn(kOutcomeCases));

}  // namespace
}  // namespace korvelin::ui
