// The whole calculation on four texts and a separator: the refusal chosen in the order of the
// fields, the exact messages, and a result line built from the raw texts around a mass that
// reads back and agrees with the formula.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "mass_calculation.h"
#include "number_text.h"

namespace korvelin::fuzz {
namespace {

using Value = std::optional<long double>;

struct Converted {
    Value outer, inner, length, density;
};

Converted convertAll(const MassInputs& in, DecimalSeparator separator) {
    return {textToLongDouble(in.outerDiameter, separator),
            textToLongDouble(in.innerDiameter, separator), textToLongDouble(in.length, separator),
            textToLongDouble(in.density, separator)};
}

// The refusal that the first two fields alone decide, if any.
std::optional<OutcomeKind> refusalOfTheDiameters(const Converted& c) {
    if (!c.outer) {
        return OutcomeKind::ConversionFailure;
    }
    if (*c.outer < 0) {
        return OutcomeKind::NegativeOuterDiameter;
    }
    if (!c.inner) {
        return OutcomeKind::ConversionFailure;
    }
    if (*c.inner > *c.outer) {
        return OutcomeKind::InnerLargerThanOuter;
    }
    return std::nullopt;
}

// Values this small cannot overflow anywhere: the mass stays below 10^130.
bool isModerate(const Value& v) {
    return v && std::fabs(*v) <= 1e30L;
}

// The mass text between the fixed pieces and raw texts of the line.
std::optional<std::string> massTextOf(const std::string& line, const MassInputs& in) {
    const std::string prefix = in.innerDiameter == "0"
                                   ? "Масса круга " + in.outerDiameter + " - "
                                   : "Труба " + in.outerDiameter + "x" + in.innerDiameter +
                                         " L=" + in.length + " мм Масса ";
    const std::string suffix = " кг";
    if (line.size() < prefix.size() + suffix.size() || !line.starts_with(prefix) ||
        !line.ends_with(suffix)) {
        return std::nullopt;
    }
    return line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
}

void checkResultLine(const CalcOutcome& outcome, const MassInputs& in, const Converted& c,
                     DecimalSeparator separator) {
    const std::string& line = outcome.text;
    requireResultLineShape(line);
    const auto mass = massTextOf(line, in);
    require(mass.has_value(), "the line is built from the raw texts, worded by the inner text",
            line);
    const Value shown = textToLongDouble(*mass, separator);
    require(shown.has_value(), "the shown mass reads back", *mass);
    // Cut to 15 digits, the largest doubles read back beyond the double range.
    if (std::fabs(*shown) <= std::numeric_limits<double>::max()) {
        require(generalText(static_cast<double>(*shown), separator) == *mass,
                "the shown mass is written in its general form", *mass);
    }
    if (!(isModerate(c.outer) && isModerate(c.inner) && isModerate(c.length) &&
          isModerate(c.density))) {
        return;
    }
    // Without the three stores to double; those and the 15 digits shown cost far less than
    // the tolerance on top of the rounding to grams.
    const long double expected =
        (*c.outer * *c.outer - *c.inner * *c.inner) * 3.14L / 4 * *c.length / 1000000 * *c.density;
    require(std::fabs(*shown - expected) <= 0.0005000001L + std::fabs(expected) * 1e-14L,
            "the shown mass is the formula's, rounded to grams", line);
}

void checkOutcome(const CalcOutcome& outcome, const MassInputs& in, DecimalSeparator separator) {
    if (outcome.kind != OutcomeKind::Result) {
        require(outcome.text == refusalMessage(outcome.kind), "a refusal carries its exact message",
                outcome.text);
    }
    const Converted c = convertAll(in, separator);
    if (const auto refusal = refusalOfTheDiameters(c)) {
        require(outcome.kind == *refusal, "the diameters decide the refusal, in field order",
                outcome.text);
        return;
    }
    switch (outcome.kind) {
        case OutcomeKind::Result:
            require(c.length && c.density, "a result needs every field converted");
            checkResultLine(outcome, in, c, separator);
            break;
        case OutcomeKind::ConversionFailure:
            require(!c.length || !c.density, "a conversion failure names a field that fails");
            break;
        case OutcomeKind::ArithmeticOverflow:
            require(!isModerate(c.outer) || !isModerate(c.inner) || !isModerate(c.length) ||
                        !isModerate(c.density),
                    "moderate values never overflow");
            break;
        default:
            propertyBroken("accepted diameters give no diameter refusal", outcome.text);
    }
    if (!c.length && isModerate(c.outer) && isModerate(c.inner)) {
        require(outcome.kind == OutcomeKind::ConversionFailure,
                "an unreadable length fails when its turn comes");
    }
}

}  // namespace

void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator) {
    MassInputs in;
    in.outerDiameter = data.ConsumeRandomLengthString();
    in.innerDiameter = data.ConsumeRandomLengthString();
    in.length = data.ConsumeRandomLengthString();
    in.density = data.ConsumeRemainingBytesAsString();

    const CalcOutcome outcome = calculate(in, separator);
    require(calculate(in, separator) == outcome, "the same texts give the same outcome",
            outcome.text);
    checkOutcome(outcome, in, separator);
}

}  // namespace korvelin::fuzz
