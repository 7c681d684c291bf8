// The calculation and the text-to-number rule, per call and per megabyte, with glibc's strtold
// on the same texts beside them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "mass_calculation.h"
#include "number_text.h"

namespace {

using korvelin::DecimalSeparator;

// Times conversions and whole calculations with Google Benchmark. Inputs are built before the
// timed loop, so their construction is not counted, and results go through DoNotOptimize so that
// the compiler cannot drop the calls. The short and the mixed texts are each run through
// textToNumber and through strtold, which makes those pairs comparable. The mixed pair calls
// variedTexts separately but gets the same list, because the generator starts from a fixed seed.
// The mebibyte cases share runOnText, which reports throughput in bytes.
void BM_CalculateTypicalPipe(benchmark::State& state) {
    const korvelin::MassInputs pipe{"57", "3", "1000", "7.85"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvelin::calculate(pipe, DecimalSeparator{}));
    }
}
BENCHMARK(BM_CalculateTypicalPipe);

void BM_TextToNumberShort(benchmark::State& state) {
    const std::string text = "7.85";
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvelin::textToNumber(text, DecimalSeparator{}));
    }
}
BENCHMARK(BM_TextToNumberShort);

void BM_StrtoldShort(benchmark::State& state) {
    const std::string text = "7.85";
    for (auto _ : state) {
        // strtold stores here where it stopped reading; the pointer is kept as a result too, so
        // that finding the end of the number stays part of the measured work.
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(BM_StrtoldShort);

// A thousand texts of every kind a user or a batch file brings: short decimals, long mantissas,
// exponents, signs, blanks and refusals, from a fixed seed.
std::vector<std::string> variedTexts() {
    // All choices draw from this one generator in sequence, so adding or removing a draw changes
    // the texts after it and makes figures incomparable with earlier ones.
    std::mt19937_64 random(0x6d69787475726500u);
    // Leading zeros are possible, and a count of 0 gives an empty string.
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
                // One to four digits, a point and none to three digits, so a text such as "12."
                // occurs too.
                text = digits(1 + random() % 4) + "." + digits(random() % 4);
                break;
            case 1:
                text = digits(1 + random() % 10);
                break;
            case 2:
                // 20 to 49 digits before the point and up to 19 after it, so a mantissa can reach
                // 68 digits.
                text = digits(20 + random() % 30) + "." + digits(random() % 20);
                break;
            case 3:
                // Exponents run from -399 to 399, past the range of a double, which ends near 308.
                text = digits(1 + random() % 8) + "e" + (random() % 2 ? "-" : "") +
                       std::to_string(random() % 400);
                break;
            case 4:
                text = "0." + std::string(random() % 10, '0') + digits(1 + random() % 17);
                break;
            default:
                // strtold converts the digits before an "x" and stops there, so on such texts it
                // does not read the whole string.
                text = digits(1 + random() % 5) + (random() % 2 ? "x" : ",") + digits(2);
                break;
        }
        if (random() % 4 == 0) {
            // The sign goes in before the blanks are put around the text, so it stays next to the
            // number, as in " -12 ".
            text.insert(0, random() % 2 ? "-" : "+");
        }
        if (random() % 8 == 0) {
            text = " " + text + " ";
        }
        texts.push_back(text);
    }
    return texts;
}

void BM_TextToNumberMix(benchmark::State& state) {
    const std::vector<std::string> texts = variedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(korvelin::textToNumber(text, DecimalSeparator{}));
        }
    }
    // Counts texts, not passes over the list: 10 iterations over 1000 texts are 10000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_TextToNumberMix);

void BM_StrtoldMix(benchmark::State& state) {
    const std::vector<std::string> texts = variedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_StrtoldMix);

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
        // Repeats 123456789, so there is no zero among the digits and the first one already counts
        // towards the value.
        text[i] = static_cast<char>('1' + i % 9);
    }
    runOnText(state, text);
}
BENCHMARK(BM_TextToNumberMebibytesOfDigits)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A megabyte of leading zeros before a short number, which converts.
void BM_TextToNumberMebibyteOfZeros(benchmark::State& state) {
    // The four characters of "7.85" replace four zeros, which keeps the text at exactly one
    // mebibyte.
    runOnText(state, std::string(kMebibyte - 4, '0') + "7.85");
}
BENCHMARK(BM_TextToNumberMebibyteOfZeros)->Unit(benchmark::kMillisecond);

}  // namespace
