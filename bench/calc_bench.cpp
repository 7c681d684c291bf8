// The calculation and the text-to-number rule, per call and per megabyte, with their anchors
// beside them in the same run: a naive port of the calculation on long double (strtold, the
// arithmetic, printf's "%8.3f" read back), and for the reading glibc's strtold (the same 64-bit
// significand), strtod, std::from_chars and fast_float (correctly rounded doubles: the floor of
// what a pass over the text costs, though they cannot give the calculation's bits).
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "hard_set.h"
#include "mass_calculation.h"
#include "number_text.h"

namespace {

using korvelin::CalcOutcome;
using korvelin::DecimalSeparator;
using korvelin::MassInputs;
using korvelin::MassInputTexts;

// Times the calculation and the number reading against simpler or standard counterparts. The
// calculation runs on one ordinary pipe and on the hard set, next to naiveLongDoubleCalculate. The
// readers are wrapped as function objects with the same call shape, so that parseEach can drive
// each of them over the same prepared texts: one short number, a varied mix and the fields of the
// hard set. The last cases read a single text of a mebibyte or more. Inputs are prepared outside
// the timed loops, and results go through DoNotOptimize so that the work is not dropped.
const MassInputs kTypicalPipe{"57", "3", "1000", "7.85"};

// Pairs the four fields in the order calculateInto takes them. In each use here the source inputs
// live at least as long as the texts made from them.
MassInputTexts textsOf(const MassInputs& in) {
    return {in.outerDiameter, in.innerDiameter, in.length, in.density};
}

// The calculation as a first port on long double would write it, for its outcome's kind and
// text, with the same checks and wording.
CalcOutcome naiveLongDoubleCalculate(const MassInputs& in) {
    // Accepts a text only if a number was found and nothing but spaces follows it: "76  " passes,
    // "7.85x" stops at the x and fails, and an empty text leaves end at the start. The finite
    // check turns away "inf", "nan" and values too large for long double.
    auto read = [](const std::string& text, long double& value) {
        char* end = nullptr;
        value = std::strtold(text.c_str(), &end);
        while (*end == ' ') {
            ++end;
        }
        return end != text.c_str() && *end == '\0' && std::isfinite(value);
    };
    using korvelin::OutcomeKind;
    auto refused = [](OutcomeKind kind) {
        return CalcOutcome{kind, std::string(korvelin::refusalMessage(kind))};
    };
    long double outer, inner, length, density;
    // The order of the checks decides which refusal a line with several faults gets: a negative
    // outer diameter is reported even if the inner one cannot be read.
    if (!read(in.outerDiameter, outer)) {
        return refused(OutcomeKind::ConversionFailure);
    }
    if (outer < 0) {
        return refused(OutcomeKind::NegativeOuterDiameter);
    }
    if (!read(in.innerDiameter, inner)) {
        return refused(OutcomeKind::ConversionFailure);
    }
    if (inner > outer) {
        return refused(OutcomeKind::InnerLargerThanOuter);
    }
    // The arithmetic is done in long double and rounded to double at each assignment. For 57 and 3
    // this is (3249 - 9) * 3.14 / 4 = 2543.4.
    const double area = (outer * outer - inner * inner) * 3.14L / 4;
    if (!read(in.length, length)) {
        return refused(OutcomeKind::ConversionFailure);
    }
    // Cubic millimetres become cubic decimetres, so a density in kg per cubic decimetre gives
    // kilograms: 1000 * 2543.4 / 1000000 = 2.5434, and times 7.85 that is 19.96569.
    const double volume = length * area / 1000000;
    if (!read(in.density, density)) {
        return refused(OutcomeKind::ConversionFailure);
    }
    const double mass = density * volume;
    // Tested only after all four fields are read, so an unreadable density wins over an overflow.
    // An outer diameter of 1e160 fits long double, but its area of about 1e320 is beyond double
    // and ends here.
    if (!std::isfinite(area) || !std::isfinite(volume) || !std::isfinite(mass)) {
        return refused(OutcomeKind::ArithmeticOverflow);
    }
    // Room for the largest double, which has 309 whole digits before the point and three decimals.
    char three[400];
    std::snprintf(three, sizeof three, "%8.3f", mass);
    char shown[40];
    // Reading the rounded text back drops the padding and the trailing zeros: 19.96569 becomes "
    // 19.966" and then "19.966", while "  20.000" becomes "20".
    std::snprintf(shown, sizeof shown, "%.15G", static_cast<double>(std::strtold(three, nullptr)));
    // The choice goes by the text, not the value: "0" gives the solid bar's wording, "0.0" the
    // pipe's.
    if (in.innerDiameter == "0") {
        return {OutcomeKind::Result, "Масса круга " + in.outerDiameter + " - " + shown + " кг"};
    }
    return {OutcomeKind::Result, "Труба " + in.outerDiameter + "x" + in.innerDiameter +
                                     " L=" + in.length + " мм Масса " + shown + " кг"};
}

void BM_CalculateTypicalPipe(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvelin::calculate(kTypicalPipe, DecimalSeparator{}));
    }
}
BENCHMARK(BM_CalculateTypicalPipe);

void BM_CalculateIntoTypicalPipe(benchmark::State& state) {
    const MassInputTexts texts = textsOf(kTypicalPipe);
    // Declared outside the loop, so each call writes into the same outcome, unlike the case above,
    // which takes a returned one every time.
    CalcOutcome outcome;
    for (auto _ : state) {
        korvelin::calculateInto(texts, DecimalSeparator{}, outcome);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CalculateIntoTypicalPipe);

void BM_NaiveLongDoubleTypicalPipe(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(naiveLongDoubleCalculate(kTypicalPipe));
    }
}
BENCHMARK(BM_NaiveLongDoubleTypicalPipe);

constexpr std::size_t kHardSetSize = 4096;

// Per calculation, on the hard set; the counters give its share of each kind of outcome.
void BM_CalculateIntoHardSet(benchmark::State& state) {
    const std::vector<MassInputs> set = korvelin::bench::HardSet().take(kHardSetSize);
    std::vector<MassInputTexts> texts;
    for (const MassInputs& in : set) {
        texts.push_back(textsOf(in));
    }
    CalcOutcome outcome;
    for (auto _ : state) {
        for (const MassInputTexts& in : texts) {
            korvelin::calculateInto(in, DecimalSeparator{}, outcome);
            benchmark::DoNotOptimize(outcome);
        }
    }
    // The shares are counted in a second pass after the timed loop, so reading the masses back
    // costs the figure nothing.
    std::size_t refused = 0, zero = 0, huge = 0;
    for (const MassInputTexts& in : texts) {
        korvelin::calculateInto(in, DecimalSeparator{}, outcome);
        refused += !outcome.isResult();
        const std::string_view line = outcome.text;
        // Sizes are in bytes, so the suffix is measured from the same literal instead of being
        // counted as three characters.
        const std::size_t massEnd = line.size() - std::string_view(" кг").size();
        // The mass is the word after the last space before the suffix: in "Масса круга 50 - 15.406
        // кг" it starts at 15.406. The slice still carries the suffix, where strtod stops.
        const std::size_t massStart = line.rfind(' ', massEnd - 1) + 1;
        const double mass = std::strtod(std::string(line.substr(massStart)).c_str(), nullptr);
        // The isResult test is needed because words that are no number read as 0, and refusals
        // would otherwise count as zero masses.
        zero += outcome.isResult() && mass == 0;
        huge += outcome.isResult() && mass >= 1e18;
    }
    const double n = static_cast<double>(texts.size());
    // Counters are fractions of the set: 778 refusals among 4096 lines show as about 0.19.
    state.counters["refused"] = static_cast<double>(refused) / n;
    state.counters["zero"] = static_cast<double>(zero) / n;
    state.counters["e18up"] = static_cast<double>(huge) / n;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_CalculateIntoHardSet);

void BM_NaiveLongDoubleHardSet(benchmark::State& state) {
    const std::vector<MassInputs> set = korvelin::bench::HardSet().take(kHardSetSize);
    for (auto _ : state) {
        for (const MassInputs& in : set) {
            benchmark::DoNotOptimize(naiveLongDoubleCalculate(in));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}
BENCHMARK(BM_NaiveLongDoubleHardSet);

// The parsers the reading is set beside, each on a NUL-terminated text.
struct Korvelin {
    auto operator()(const std::string& text) const {
        return korvelin::textToNumber(text, DecimalSeparator{});
    }
};
struct Strtold {
    long double operator()(const std::string& text) const {
        char* end = nullptr;
        const long double value = std::strtold(text.c_str(), &end);
        // Keeps the end pointer alive, so that finding where the number stops stays part of the
        // measured work.
        benchmark::DoNotOptimize(end);
        return value;
    }
};
struct Strtod {
    double operator()(const std::string& text) const {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        benchmark::DoNotOptimize(end);
        return value;
    }
};
struct FromChars {
    double operator()(const std::string& text) const {
        double value = 0;
        // Takes a range rather than a terminated text, and accepts neither leading blanks nor a
        // plus sign. Such texts fail at their first character and leave value at 0, which makes
        // them cheaper here than for strtold.
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        return value;
    }
};
struct FastFloat {
    double operator()(const std::string& text) const {
        double value = 0;
        benchmark::DoNotOptimize(
            fast_float::from_chars(text.data(), text.data() + text.size(), value));
        return value;
    }
};

// The parser's type is a template parameter, so the call is direct and no function pointer adds to
// the cost of a short text. Items are texts, whatever their length.
template <typename Parse>
void parseEach(benchmark::State& state, const std::vector<std::string>& texts, Parse parse) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(parse(text));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

const std::vector<std::string> kShort = {"7.85"};

void BM_TextToNumberShort(benchmark::State& state) {
    parseEach(state, kShort, Korvelin{});
}
BENCHMARK(BM_TextToNumberShort);

void BM_StrtoldShort(benchmark::State& state) {
    parseEach(state, kShort, Strtold{});
}
BENCHMARK(BM_StrtoldShort);

BENCHMARK_CAPTURE(parseEach, StrtodShort, kShort, Strtod{});
BENCHMARK_CAPTURE(parseEach, FromCharsShort, kShort, FromChars{});
BENCHMARK_CAPTURE(parseEach, FastFloatShort, kShort, FastFloat{});

// A thousand texts of every kind a user or a batch file brings: short decimals, long mantissas,
// exponents, signs, blanks and refusals, from a fixed seed.
std::vector<std::string> variedTexts() {
    // The fixed seed repeats the same texts from run to run, so the parsers' figures stay
    // comparable.
    std::mt19937_64 random(0x6d69787475726500u);
    // A count of 0 gives an empty text, so the first case below can produce "12." with nothing
    // after the point. Leading zeros occur too.
    auto digits = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text.push_back(static_cast<char>('0' + random() % 10));
        }
        return text;
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        std::string text;
        switch (random() % 6) {
            case 0:
                text = digits(1 + random() % 4) + "." + digits(random() % 4);
                break;
            case 1:
                text = digits(1 + random() % 10);
                break;
            case 2:
                // 20 to 49 whole digits, more than a 64-bit significand can hold exactly in
                // general.
                text = digits(20 + random() % 30) + "." + digits(random() % 20);
                break;
            case 3:
                // Exponents reach 399 either way, past the range of double but within that of an
                // 80-bit long double.
                text = digits(1 + random() % 8) + "e" + (random() % 2 ? "-" : "") +
                       std::to_string(random() % 400);
                break;
            case 4:
                text = "0." + std::string(random() % 10, '0') + digits(1 + random() % 17);
                break;
            default:
                // An x or a comma in the middle, so only the digits before it can be read as a
                // number.
                text = digits(1 + random() % 5) + (random() % 2 ? "x" : ",") + digits(2);
                break;
        }
        // The sign goes in before the blanks, which gives " -12 " and not "- 12 ".
        if (random() % 4 == 0) {
            text.insert(0, random() % 2 ? "-" : "+");
        }
        if (random() % 8 == 0) {
            text = " " + text + " ";
        }
        texts.push_back(text);
    }
    return texts;
}

// Built once and shared by the five Mix cases, so they all read identical texts.
const std::vector<std::string> kMix = variedTexts();

void BM_TextToNumberMix(benchmark::State& state) {
    parseEach(state, kMix, Korvelin{});
}
BENCHMARK(BM_TextToNumberMix);

void BM_StrtoldMix(benchmark::State& state) {
    parseEach(state, kMix, Strtold{});
}
BENCHMARK(BM_StrtoldMix);

BENCHMARK_CAPTURE(parseEach, StrtodMix, kMix, Strtod{});
BENCHMARK_CAPTURE(parseEach, FromCharsMix, kMix, FromChars{});
BENCHMARK_CAPTURE(parseEach, FastFloatMix, kMix, FastFloat{});

// Every field of the hard set, as a batch of such lines brings them.
std::vector<std::string> hardFields() {
    std::vector<std::string> fields;
    // A quarter of the lines with four fields each makes 1024 * 4 = 4096 texts.
    for (const MassInputs& in : korvelin::bench::HardSet().take(kHardSetSize / 4)) {
        fields.insert(fields.end(), {in.outerDiameter, in.innerDiameter, in.length, in.density});
    }
    return fields;
}
const std::vector<std::string> kHardFields = hardFields();

BENCHMARK_CAPTURE(parseEach, TextToNumberHardFields, kHardFields, Korvelin{});
BENCHMARK_CAPTURE(parseEach, StrtoldHardFields, kHardFields, Strtold{});
BENCHMARK_CAPTURE(parseEach, StrtodHardFields, kHardFields, Strtod{});
BENCHMARK_CAPTURE(parseEach, FromCharsHardFields, kHardFields, FromChars{});
BENCHMARK_CAPTURE(parseEach, FastFloatHardFields, kHardFields, FastFloat{});

constexpr std::size_t kMebibyte = 1 << 20;

void runOnText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvelin::textToNumber(text, DecimalSeparator{}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Mebibytes of digits (the argument): accumulated until the value leaves the extended range,
// then refused. Two sizes, so that the table shows the cost is linear.
void BM_TextToNumberMebibytesOfDigits(benchmark::State& state) {
    std::string text(static_cast<std::size_t>(state.range(0)) * kMebibyte, '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cycles through 1 to 9 without a zero, so every digit is significant from the first one
        // on.
        text[i] = static_cast<char>('1' + i % 9);
    }
    runOnText(state, text);
}
// If the cost is linear, the 4 MiB case takes four times as long as the 1 MiB case and the bytes
// per second stay level.
BENCHMARK(BM_TextToNumberMebibytesOfDigits)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A megabyte of leading zeros before a short number, which converts.
void BM_TextToNumberMebibyteOfZeros(benchmark::State& state) {
    // The 4 taken off is the length of "7.85", so the whole text is exactly one mebibyte.
    runOnText(state, std::string(kMebibyte - 4, '0') + "7.85");
}
BENCHMARK(BM_TextToNumberMebibyteOfZeros)->Unit(benchmark::kMillisecond);

}  // namespace
