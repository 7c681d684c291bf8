// The batch format per line on one core: the hard set and five repeated workshop lines, fed
// in pieces of 64 KiB as korvelin-mass reads them, beside the calculations of the same lines
// alone, so that the difference is the batch layer's own (cutting lines, splitting fields,
// escaping, gathering the answers).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch_stream.h"
#include "hard_set.h"
#include "mass_calculation.h"

namespace {

using korvelin::DecimalSeparator;
using korvelin::MassInputs;

// Times batch handling and the bare calculation over the same two sets of lines, both built before
// main runs. feedInPieces joins a set into one text and pushes it through a BatchStream, while
// calculateEach hands the four fields of a line straight to calculateInto. Both report lines as
// items, so their items per second can be compared directly.
constexpr std::size_t kLines = 1 << 14;
constexpr std::size_t kPiece = 1 << 16;

std::vector<MassInputs> workshopLines() {
    const std::vector<MassInputs> five = {{"57", "3", "1000", "7.85"},
                                          {"100", "90", "6000", "7.85"},
                                          {"50", "0", "1000", "7.85"},
                                          {"219", "8", "11700", "7.85"},
                                          {"12.5", "0", "6000", "2.7"}};
    std::vector<MassInputs> lines;
    // The five lines repeat in order: 16384 lines are 3276 full rounds and the first four once
    // more.
    for (std::size_t i = 0; i < kLines; ++i) {
        lines.push_back(five[i % five.size()]);
    }
    return lines;
}

std::string inputOf(const std::vector<MassInputs>& lines) {
    std::string input;
    for (const MassInputs& in : lines) {
        input += korvelin::bench::HardSet::line(in) + "\n";
    }
    return input;
}

void feedInPieces(benchmark::State& state, const std::vector<MassInputs>& lines) {
    // Joined before the timed loop, so that building the text is not part of the figure.
    const std::string input = inputOf(lines);
    korvelin::batch::BatchStream stream{DecimalSeparator{}};
    std::string answers;
    for (auto _ : state) {
        // Pieces are cut at byte offsets, not at line ends, so a line can begin in one feed and
        // end in the next. substr shortens the last piece to what is left.
        for (std::size_t at = 0; at < input.size(); at += kPiece) {
            stream.feed(std::string_view(input).substr(at, kPiece), answers);
            benchmark::DoNotOptimize(answers.data());
            answers.clear();
        }
        // What finish appends stays in answers until the clear after the next iteration's first
        // feed, so it does not pile up.
        stream.finish(answers);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void calculateEach(benchmark::State& state, const std::vector<MassInputs>& lines) {
    // One outcome serves all the calls, so its construction is not timed.
    korvelin::CalcOutcome outcome;
    for (auto _ : state) {
        for (const MassInputs& in : lines) {
            korvelin::calculateInto({in.outerDiameter, in.innerDiameter, in.length, in.density},
                                    DecimalSeparator{}, outcome);
            benchmark::DoNotOptimize(outcome);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
}

const std::vector<MassInputs> kHardLines = korvelin::bench::HardSet().take(kLines);
const std::vector<MassInputs> kWorkshopLines = workshopLines();

BENCHMARK_CAPTURE(feedInPieces, BatchHardLines, kHardLines);
BENCHMARK_CAPTURE(calculateEach, CalculateHardLines, kHardLines);
BENCHMARK_CAPTURE(feedInPieces, BatchWorkshopLines, kWorkshopLines);
BENCHMARK_CAPTURE(calculateEach, CalculateWorkshopLines, kWorkshopLines);

}  // namespace
