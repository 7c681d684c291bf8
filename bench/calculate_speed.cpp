// `calculate` per call, timed the same way wherever the program runs (natively, or as
// WebAssembly under node), so that bench/wasm_calculate.sh can set the figures side by side.
// Prints one line per case: its name, TAB, nanoseconds per call in the fastest of 15 rounds,
// the one that other work on the machine slowed least. The last case is the making of the
// table of powers of ten, which the page's module does once, for its first value far from a
// mass's size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "mass_calculation.h"
#include "powers_of_ten_table.h"

namespace {

using korvelin::MassInputs;

// Pipes and bars of everyday sizes, long mantissas, wide exponents, a comma, an overflow and
// each refusal, in the proportions a batch file of real work might hold them.
std::vector<MassInputs> mixedInputs() {
    return {
        {"57", "3", "1000", "7.85"},
        {"100", "90", "6000", "7.85"},
        {"50", "0", "1000", "7.85"},
        {"219", "8", "11700", "7.85"},
        {"12.5", "0", "6000", "2.7"},
        {"426", "12.5", "12000", "7.9"},
        {"32", "0", "3000", "8.93"},
        {"1420", "22", "10500", "7.85"},
        {"57.123456789012345678901", "3.000000000000000000001", "1000", "7.85"},
        {"1e-200", "0", "1000", "7.85"},
        {"6.02e23", "0", "1e-5", "1e-3"},
        {"  76  ", "4", "1000", "7.85"},
        {"10", "12", "1", "1"},
        {"-10", "0", "1", "1"},
        {"57", "3", "1000", "7,85"},
        {"1e160", "0", "1", "1"},
    };
}

template <typename Call>
double fastestNanoseconds(std::size_t callsPerRound, Call call) {
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < callsPerRound; ++i) {
            call(i);
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / static_cast<double>(callsPerRound));
    }
    return *std::min_element(rounds.begin(), rounds.end());
}

}  // namespace

int main() {
    // Every outcome's length is summed and printed, so that no call can be left out.
    std::size_t sink = 0;
    const MassInputs pipe{"57", "3", "1000", "7.85"};
    const double pipeNs = fastestNanoseconds(
        200000, [&](std::size_t) { sink += korvelin::calculate(pipe, {}).text.size(); });
    const std::vector<MassInputs> mix = mixedInputs();
    const double mixNs = fastestNanoseconds(200000, [&](std::size_t i) {
        sink += korvelin::calculate(mix[i % mix.size()], {}).text.size();
    });
    std::size_t tableSink = 0;
    const double tableNs = fastestNanoseconds(20, [&](std::size_t) {
        for (const auto& power : korvelin::detail::powers_table::madeAtRunTime()) {
            tableSink += static_cast<std::size_t>(power.low >> 60);
        }
    });
    std::printf("pipe\t%.1f\nmix\t%.1f\ntable\t%.1f\nchecksum\t%zu\n", pipeNs, mixNs, tableNs,
                sink + tableSink);
}
