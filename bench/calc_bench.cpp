// The calculation and the text-to-number rule, per call and per megabyte.
#include <benchmark/benchmark.h>

#include <string>

#include "mass_calculation.h"
#include "number_text.h"

namespace {

using korvelin::DecimalSeparator;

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
        text[i] = static_cast<char>('1' + i % 9);
    }
    runOnText(state, text);
}
BENCHMARK(BM_TextToNumberMebibytesOfDigits)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A megabyte of leading zeros before a short number, which converts.
void BM_TextToNumberMebibyteOfZeros(benchmark::State& state) {
    runOnText(state, std::string(kMebibyte - 4, '0') + "7.85");
}
BENCHMARK(BM_TextToNumberMebibyteOfZeros)->Unit(benchmark::kMillisecond);

}  // namespace
