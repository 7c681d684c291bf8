// The pure decisions of the main window as Enter leaves a field.
#include <gtest/gtest.h>

#include "entry_rules.h"
#include "printing.h"

namespace korvelin::ui {
namespace {

using enum Control;

// A default-built separator reads the point, so with it "7,85" in Dnar is refused as text that is
// no number.
const DecimalSeparator kPoint;
// The result of fromUtf8 is dereferenced without a check while statics are built, so the text must
// be one it accepts.
const DecimalSeparator kComma = *DecimalSeparator::fromUtf8(",");

// It must stand above kRefusesTheText, which copies it: constants in one file are initialised in
// the order they are written.
const std::string kNotANumber(refusalMessage(OutcomeKind::ConversionFailure));

// No box is set, so a comparison with this also fails a response that moves the focus but shows a
// box.
Response movesTo(Control next) {
    return {.focus = next};
}

// The focus is named even though it stays in the field. A refused text, below, names none.
Response warns(Control field, std::string_view text) {
    return {.box = Response::Box{BoxKind::Plain, std::string(text)}, .focus = field};
}

const Response kRefusesTheText = {.box = Response::Box{BoxKind::Error, kNotANumber}};

struct EnterCase {
    Control field;
    const char* text;
    DecimalSeparator separator = kPoint;
    Response response;
};

// GoogleTest finds this by argument-dependent lookup. The rows carry no names, so what is printed
// here tells which one failed.
void PrintTo(const EnterCase& c, std::ostream* out) {
    PrintTo(c.field, out);
    *out << " «" << c.text << "» with «" << c.separator.utf8() << "»";
}

class EnterInField : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterInField, ChecksTheValueAndMovesOn) {
    const EnterCase& c = GetParam();
    // Box and focus are compared together. "-1e-4000" is too small for a double and rounds to
    // negative zero, just as "-0" does, yet the first must warn and the second must move on, so
    // the converted number alone cannot decide.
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

}  // namespace
}  // namespace korvelin::ui
