#include "mass_calculation.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "fp_environment.h"
#include "number_text_detail.h"

namespace korvelin {

namespace {

constexpr long double kPi = 3.14L;  // the constant of the engineers' tables, not pi
constexpr long double kCubicMillimetresPerCubicDecimetre = 1000000;

CalcOutcome refusal(OutcomeKind kind) {
    return CalcOutcome{kind, std::string(refusalMessage(kind))};
}

CalcOutcome conversionFailure() {
    return refusal(OutcomeKind::ConversionFailure);
}

CalcOutcome arithmeticOverflow() {
    return refusal(OutcomeKind::ArithmeticOverflow);
}

// Every input is finite, so an infinity or NaN can only come from an overflow.
struct OverflowWatch {
    bool overflowed = false;

    template <typename T>
    T operator()(T value) {
        overflowed = overflowed || !std::isfinite(value);
        return value;
    }
};

std::string concatenate(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) {
        text.append(piece);
    }
    return text;
}

std::string resultLine(const MassInputs& inputs, std::string_view mass) {
    // A solid bar is asked for by the inner diameter text "0" and no other spelling of zero.
    if (inputs.innerDiameter == "0") {
        return concatenate({"Масса круга ", inputs.outerDiameter, " - ", mass, " кг"});
    }
    return concatenate({"Труба ", inputs.outerDiameter, "x", inputs.innerDiameter,
                        " L=", inputs.length, " мм ", "Масса ", mass, " кг"});
}

}  // namespace

std::string_view refusalMessage(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::NegativeOuterDiameter:
            return messages::negativeOuterDiameter;
        case OutcomeKind::InnerLargerThanOuter:
            return messages::innerLargerThanOuter;
        case OutcomeKind::ConversionFailure:
            return messages::conversionFailure;
        case OutcomeKind::ArithmeticOverflow:
            return messages::arithmeticOverflow;
        case OutcomeKind::Result:
            break;
    }
    return {};
}

CalcOutcome calculate(const MassInputs& inputs, DecimalSeparator separator) {
    detail::ExtendedPrecisionScope precision;

    const std::optional<long double> outer =
        detail::readNumberPinned(inputs.outerDiameter, separator);
    if (!outer) {
        return conversionFailure();
    }
    if (*outer < 0) {
        return refusal(OutcomeKind::NegativeOuterDiameter);
    }
    const std::optional<long double> inner =
        detail::readNumberPinned(inputs.innerDiameter, separator);
    if (!inner) {
        return conversionFailure();
    }
    if (*inner > *outer) {
        return refusal(OutcomeKind::InnerLargerThanOuter);
    }

    OverflowWatch watch;
    const long double outerSquared = watch(*outer * *outer);
    const long double innerSquared = watch(*inner * *inner);
    const long double annulus = watch(watch(outerSquared - innerSquared) * kPi);
    const double area = watch(static_cast<double>(annulus / 4));  // mm2
    if (watch.overflowed) {
        return arithmeticOverflow();
    }

    const std::optional<long double> length = detail::readNumberPinned(inputs.length, separator);
    if (!length) {
        return conversionFailure();
    }
    const long double lengthTimesArea = watch(*length * static_cast<long double>(area));
    const double volume =
        watch(static_cast<double>(lengthTimesArea / kCubicMillimetresPerCubicDecimetre));  // dm3
    if (watch.overflowed) {
        return arithmeticOverflow();
    }

    const std::optional<long double> density = detail::readNumberPinned(inputs.density, separator);
    if (!density) {
        return conversionFailure();
    }
    const double mass = watch(static_cast<double>(*density * static_cast<long double>(volume)));
    if (watch.overflowed) {
        return arithmeticOverflow();
    }

    // Rounded to grams by writing three decimals and reading them back.
    const std::optional<long double> grams =
        detail::readNumberPinned(threeDecimalText(mass, separator), separator);
    if (!grams) {
        return arithmeticOverflow();
    }
    const double rounded = watch(static_cast<double>(*grams));
    if (watch.overflowed) {
        return arithmeticOverflow();
    }
    return CalcOutcome{OutcomeKind::Result, resultLine(inputs, generalText(rounded, separator))};
}

}  // namespace korvelin
