// Command-line handling of korvelin-mass: the arguments, the texts it prints, its exit codes.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "decimal_separator.h"
#include "mass_calculation.h"

namespace korvelin::cli {

namespace exit_code {
inline constexpr int success = 0;      // a result, help, version, or a whole batch processed
inline constexpr int refused = 1;      // the single calculation was refused
inline constexpr int usage = 2;        // the arguments are wrong
inline constexpr int inputOutput = 3;  // standard input or output failed
}  // namespace exit_code

enum class Mode { Single, Batch, Help, Version };

struct Options {
    Mode mode = Mode::Single;
    // Unset: the user's regional decimal symbol.
    std::optional<DecimalSeparator> separator;
    // Mode::Single only.
    MassInputs inputs;
    // Mode::Batch only: the threads that calculate; 0 for one per processor the program may
    // use.
    unsigned jobs = 0;
};

struct UsageError {
    std::string message;
};

// The arguments after the program name. Options are --batch, --separator C, --separator=C,
// --jobs N, --jobs=N, --help, --version and "--", which ends them; any other argument, "-10"
// included, is a value. --help, then --version, win over everything else, errors included.
std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> arguments);

// The most threads --jobs may ask for.
inline constexpr unsigned maxJobs = 1024;

// What run needs to know of the program around it.
struct Surroundings {
    // How many processors the program may use, for a batch without --jobs or with --jobs 0.
    unsigned processors = 1;
    // Whether `in` outlives run, as the program's standard input does: then a batch whose
    // output fails while the input is silent need not wait for the input to go on.
    bool inputOutlivesRun = false;
};

// Parses, runs and reports; returns the exit code. Standard input is read in batch mode only.
int run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
        std::ostream& err, const Surroundings& surroundings);

}  // namespace korvelin::cli
