// The calculation's steps for any number type that RealTraits describes: the program runs them
// on the extended type, the tests' reference on the x87 unit's own.
#pragma once

#include <cmath>
#include <string_view>

#include "calc_outcome.h"
#include "grams_text.h"
#include "mass_inputs.h"
#include "number_reading.h"
#include "number_text.h"
#include "real_traits.h"

namespace korvelin::steps {

// Each fills the outcome in place, so that a caller running many can keep one text buffer.
void refusal(OutcomeKind kind, CalcOutcome& outcome);
void result(const MassInputTexts& inputs, std::string_view mass, CalcOutcome& outcome);
void result(const MassInputTexts& inputs, const detail::ThousandthsText& mass,
            CalcOutcome& outcome);

// Every input is finite, so an infinity or NaN can only come from an overflow. Each stage
// ends in a stored double, and every operation on the way carries an infinity or NaN on (an
// infinity times a finite non-zero factor stays infinite, minus another it is a NaN, and a
// NaN stays one; no stage divides by its own result or compares it), so the stored value
// tells whether any step of its stage overflowed.
template <typename Real>
struct OverflowWatch {
    bool overflowed = false;

    // Narrowed to a double, as each stored intermediate is; beyond its range it is infinite.
    KORVELIN_IN_LINE double stored(Real value) {
        const double narrowed = RealTraits<Real>::toDouble(value);
        overflowed = overflowed || !std::isfinite(narrowed);
        return narrowed;
    }
    // The same, read back at once, as the next stage takes it.
    KORVELIN_IN_LINE Real storedAndReadBack(Real value) {
        const Real narrowed = RealTraits<Real>::roundedToDouble(value);
        overflowed = overflowed || !RealTraits<Real>::isFinite(narrowed);
        return narrowed;
    }
};

// The three-decimal text of a finite mass of 10^16 or more, read back: its digits scaled by
// the reading's own steps.
template <typename Real>
Real readLargeMass(double mass) {
    bool negative = false;
    std::uint64_t digits = 0;
    int power = 0;
    detail::largeValueDigits(mass, negative, digits, power);
    const Real magnitude =
        reading::scaleByPowerOfTen(RealTraits<Real>::fromUnsigned(digits), power);
    return negative ? -magnitude : magnitude;
}

template <typename Real>
void calculate(const MassInputTexts& inputs, DecimalSeparator separator, CalcOutcome& out) {
    using T = RealTraits<Real>;
    const Real zero = T::fromUnsigned(0);
    // A cubic decimetre holds 10^6 cubic millimetres.
    constexpr std::size_t kCubicMillimetresPerCubicDecimetreExponent = 6;

    Real outer;
    if (!reading::readsAsNumber(inputs.outerDiameter, separator, outer)) {
        return refusal(OutcomeKind::ConversionFailure, out);
    }
    if (outer < zero) {
        return refusal(OutcomeKind::NegativeOuterDiameter, out);
    }
    Real inner;
    if (!reading::readsAsNumber(inputs.innerDiameter, separator, inner)) {
        return refusal(OutcomeKind::ConversionFailure, out);
    }
    if (inner > outer) {
        return refusal(OutcomeKind::InnerLargerThanOuter, out);
    }

    OverflowWatch<Real> watch;
    const Real annulus = (outer * outer - inner * inner) * T::kThreePointOneFour;
    const Real area = watch.storedAndReadBack(T::quarterOf(annulus));  // mm2
    if (watch.overflowed) {
        return refusal(OutcomeKind::ArithmeticOverflow, out);
    }

    Real length;
    if (!reading::readsAsNumber(inputs.length, separator, length)) {
        return refusal(OutcomeKind::ConversionFailure, out);
    }
    const Real volume = watch.storedAndReadBack(
        T::dividedBySmallPower(length * area, kCubicMillimetresPerCubicDecimetreExponent));  // dm3
    if (watch.overflowed) {
        return refusal(OutcomeKind::ArithmeticOverflow, out);
    }

    Real density;
    if (!reading::readsAsNumber(inputs.density, separator, density)) {
        return refusal(OutcomeKind::ConversionFailure, out);
    }
    const double mass = watch.stored(density * volume);  // kg
    if (watch.overflowed) {
        return refusal(OutcomeKind::ArithmeticOverflow, out);
    }

    // Rounded to grams by writing three decimals and reading them back; the digits of that
    // text are read without the text being written, as the reading takes them: thousandths
    // below 10^16, and above, the 18-digit form that the text holds whole.
    bool negative = false;
    std::uint64_t digits = 0;
    const bool inThousandths = detail::threeDecimalDigits(mass, negative, digits);
    // Below 10^15 thousandths the grams are far inside the range and their text is the
    // thousandths' own, so neither the value read back nor its double is needed.
    if (inThousandths && digits < detail::kThousandthsWrittenDirectly) {
        return result(inputs, detail::ThousandthsText(negative, digits, separator), out);
    }
    const Real grams = inThousandths ? reading::shortValueOf<Real>(negative, digits, -3)
                                     : readLargeMass<Real>(mass);
    if (!T::isFinite(grams)) {
        return refusal(OutcomeKind::ArithmeticOverflow, out);
    }
    const double rounded = watch.stored(grams);
    if (watch.overflowed) {
        return refusal(OutcomeKind::ArithmeticOverflow, out);
    }
    return result(inputs, generalText(rounded, separator), out);
}

}  // namespace korvelin::steps
