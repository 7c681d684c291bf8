/*
 * Turns the program's arguments into one action and an exit code. scanArguments walks the
 * arguments once and gathers what they say in an ArgumentScan, errors included, and
 * optionsFromScan then settles on a mode or a usage error, so nothing is printed while parsing.
 * run carries out the chosen mode: help, version, a single calculation or a batch read from `in`.
 * Results go to `out` and complaints to `err`, and an exit code of success depends on the output
 * having been written.
 */
#include "cli.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "batch.h"
#include "line_kinds.h"
#include "parallel_batch.h"
#include "regional_separator.h"
#include "separator_refusal.h"
#include "version.h"

namespace korvelin::cli {

namespace {

constexpr std::string_view programName = "korvelin-mass";
constexpr std::string_view separatorOption = "--separator";
constexpr std::string_view jobsOption = "--jobs";
// Guards the indexing of the values in optionsFromScan. The usage line and the "expected 4 values"
// message spell the number out, so they must change with it.
constexpr std::size_t valuesPerCalculation = 4;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The dereference relies on separatorRefusal having returned a reason for whatever text fromUtf8
// cannot turn into a separator. The two must agree on what is acceptable.
std::variant<DecimalSeparator, std::string> separatorFromArgument(std::string_view text) {
    if (auto refusal = batch::separatorRefusal(text)) {
        return std::move(*refusal);
    }
    return *DecimalSeparator::fromUtf8(text);
}

std::variant<unsigned, std::string> jobsFromArgument(std::string_view text) {
    unsigned jobs = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, jobs);
    // from_chars stops at the first character that is no digit, so "8x" converts to 8 but leaves
    // `stop` short of the end and is refused. For an unsigned target it takes no sign or leading
    // space, so "-1" fails too, and a number too large for the type comes back as an error.
    if (text.empty() || error != std::errc{} || stop != end || jobs > maxJobs) {
        return "--jobs takes a number of threads from 0 to " + std::to_string(maxJobs) + ", got " +
               quoted(text);
    }
    return jobs;
}

// Everything the arguments said, before deciding what to do with it.
struct ArgumentScan {
    bool help = false;
    bool version = false;
    bool batch = false;
    std::optional<DecimalSeparator> separator;
    // Being optional keeps "not given" apart from a given 0: --jobs 0 without --batch is refused
    // just as --jobs 4 is.
    std::optional<unsigned> jobs;
    // Views into the caller's arguments, which must outlive the scan.
    std::vector<std::string_view> values;
    std::optional<std::string> firstError;

    // Keeps the first message and drops later ones, so the user is told of the leftmost mistake.
    // Scanning goes on after it, which lets a later --help still win.
    void fail(std::string message) {
        if (!firstError) {
            firstError = std::move(message);
        }
    }

    // The value of an option that may be given once, or the reason it cannot be taken.
    template <typename Value, typename Parse>
    void setOnce(std::optional<Value>& value, std::string_view option, std::string_view text,
                 Parse parse) {
        // `value` is filled only by a successful parse. After a good one, a repeat is refused even
        // if it gives the same value; after a bad one, the earlier error is already the one kept.
        if (value) {
            fail(std::string(option) + " given more than once");
            return;
        }
        auto parsed = parse(text);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            fail(std::move(*message));
        } else {
            value = std::get<Value>(parsed);
        }
    }

    void setSeparator(std::string_view text) {
        setOnce(separator, separatorOption, text, separatorFromArgument);
    }

    void setJobs(std::string_view text) { setOnce(jobs, jobsOption, text, jobsFromArgument); }
};

// The options that carry a value, as "--name VALUE" or "--name=VALUE".
struct ValueOption {
    std::string_view name;
    std::string_view value;  // what must follow the name
    // Lets the table pair a name with the setter that parses its text, so scanValueOption need not
    // know that the options hold different types.
    void (ArgumentScan::*take)(std::string_view);
};

constexpr ValueOption valueOptions[] = {
    {separatorOption, "a character", &ArgumentScan::setSeparator},
    {jobsOption, "a number", &ArgumentScan::setJobs},
};

// Takes arguments[i], and the value after it if it needs one; false when it is no such option.
bool scanValueOption(ArgumentScan& scan, std::span<const std::string_view> arguments,
                     std::size_t& i) {
    const std::string_view argument = arguments[i];
    for (const ValueOption& option : valueOptions) {
        if (argument == option.name) {
            if (i + 1 == arguments.size()) {
                // Reached when the option is the last argument. Otherwise the next argument is the
                // value whatever it looks like: "--jobs --batch" hands "--batch" to setJobs, which
                // refuses it.
                scan.fail(std::string(option.name) + " needs " + std::string(option.value) +
                          " after it");
            } else {
                (scan.*option.take)(arguments[++i]);
            }
            return true;
        }
        // An argument equal to the name was handled above, so one that starts with it is longer
        // and the index is in range. Asking for '=' there makes "--jobs4" an unknown option, while
        // "--jobs=" passes on an empty text, which jobsFromArgument refuses.
        if (argument.starts_with(option.name) && argument[option.name.size()] == '=') {
            (scan.*option.take)(argument.substr(option.name.size() + 1));
            return true;
        }
    }
    return false;
}

ArgumentScan scanArguments(std::span<const std::string_view> arguments) {
    ArgumentScan scan;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A single dash does not make an option, which is how "-10" becomes a value. The first
        // "--" is dropped, but a second one finds optionsEnded set and counts as a value.
        if (optionsEnded || !argument.starts_with("--")) {
            scan.values.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            scan.help = true;
        } else if (argument == "--version") {
            scan.version = true;
        } else if (argument == "--batch") {
            // Being set here does not stop the scan: --batch may come before or after the options
            // that go with it.
            scan.batch = true;
        } else if (!scanValueOption(scan, arguments, i)) {
            scan.fail("unknown option " + quoted(argument) +
                      " (a value that starts with \"--\" must follow \"--\")");
        }
    }
    return scan;
}

std::string countOfValues(std::size_t count) {
    return count == 0 ? "none" : std::to_string(count);
}

Options optionsFor(Mode mode, std::optional<DecimalSeparator> separator = {},
                   MassInputs inputs = {}) {
    Options options;
    options.mode = mode;
    options.separator = separator;
    options.inputs = std::move(inputs);
    return options;
}

std::variant<Options, UsageError> optionsFromScan(const ArgumentScan& scan) {
    // The order of these checks is the precedence: help, then version, then scanning errors, and
    // last whether the mode and the values fit together. "--jobs x --help" therefore shows the
    // help.
    if (scan.help) {
        return optionsFor(Mode::Help);
    }
    if (scan.version) {
        return optionsFor(Mode::Version);
    }
    if (scan.firstError) {
        return UsageError{*scan.firstError};
    }
    if (scan.batch) {
        if (!scan.values.empty()) {
            return UsageError{"--batch reads its values from standard input, but " +
                              std::to_string(scan.values.size()) + " were given"};
        }
        Options options = optionsFor(Mode::Batch, scan.separator);
        // 0 stands for a missing --jobs as well as a given 0; run replaces it with the number of
        // processors.
        options.jobs = scan.jobs.value_or(0);
        return options;
    }
    if (scan.jobs) {
        return UsageError{"--jobs is for --batch only: a single calculation takes one thread"};
    }
    if (scan.values.size() != valuesPerCalculation) {
        return UsageError{"expected 4 values (D d L DENSITY), got " +
                          countOfValues(scan.values.size())};
    }
    const auto& v = scan.values;
    // Copies the texts, so that the Options no longer depend on the storage of the arguments.
    return optionsFor(Mode::Single, scan.separator,
                      {std::string(v[0]), std::string(v[1]), std::string(v[2]), std::string(v[3])});
}

// A terminal needs a line feed where the message has its lone carriage return.
std::string messageForTerminal(std::string text) {
    for (char& c : text) {
        if (c == '\r') {
            c = '\n';
        }
    }
    return text;
}

int writeFailed(std::ostream& err) {
    err << programName << ": cannot write to standard output\n";
    return exit_code::inputOutput;
}

int afterWriting(std::ostream& out, std::ostream& err, int code) {
    // Buffered text may fail to go out only when flushed, so the stream is tested after the flush.
    // A write that failed earlier has left the stream in a failed state and is caught here as
    // well.
    return out.flush() ? code : writeFailed(err);
}

int runSingle(const MassInputs& inputs, DecimalSeparator separator, std::ostream& out,
              std::ostream& err) {
    const CalcOutcome outcome = calculate(inputs, separator);
    // A refusal goes to `err` and leaves `out` untouched, so a script that captures the output
    // gets either a mass or nothing.
    if (!outcome.isResult()) {
        err << messageForTerminal(outcome.text) << '\n';
        return exit_code::refused;
    }
    out << outcome.text << '\n';
    return afterWriting(out, err, exit_code::success);
}

// One thread reads, calculates and writes by turns; more calculate while one reads and one
// writes.
batch::StreamStatus processBatch(std::istream& in, std::ostream& out, DecimalSeparator separator,
                                 unsigned threads, bool inputOutlivesRun) {
    // Takes in 0 as well, which arrives when Surroundings gives 0 processors.
    if (threads <= 1) {
        return batch::processStream(in, out, separator);
    }
    return batch::processStreamOnThreads(
        in, out, separator, {.workers = threads, .leaveWaitingInput = inputOutlivesRun});
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err, DecimalSeparator separator,
             unsigned threads, bool inputOutlivesRun) {
    switch (processBatch(in, out, separator, threads, inputOutlivesRun)) {
        // Needs no afterWriting: processStream reports Completed only once its own last write and
        // flush have succeeded.
        case batch::StreamStatus::Completed:
            return exit_code::success;
        case batch::StreamStatus::ReadFailed:
            err << programName << ": cannot read standard input\n";
            return exit_code::inputOutput;
        case batch::StreamStatus::WriteFailed:
            return writeFailed(err);
    }
    return exit_code::inputOutput;
}

// "Batch kinds:" and every kind of answer line, wrapped as wide as the help's other lines.
std::string batchKindsSentence() {
    constexpr std::size_t kWidth = 76;
    std::string sentence = "Batch kinds:";
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < std::size(batch::kLineKinds); ++i) {
        const bool last = i + 1 == std::size(batch::kLineKinds);
        const std::string word = std::string(batch::kLineKinds[i].name) + (last ? "." : ",");
        // The 1 is the space before the word. The first line reaches 70 characters with
        // "inner-larger-than-outer,"; "conversion-failure," would make it 70 + 1 + 19 = 90, over
        // 76, so it starts the second line.
        if (sentence.size() - lineStart + 1 + word.size() > kWidth) {
            sentence += '\n';
            lineStart = sentence.size();
        } else {
            sentence += ' ';
        }
        sentence += word;
    }
    return sentence;
}

std::string usageText() {
    return "Usage: korvelin-mass [--separator C] D d L DENSITY\n"
           "       korvelin-mass [--separator C] --batch [--jobs N]\n"
           "       korvelin-mass --help | --version\n";
}

// The kinds come from kLineKinds, so a new one appears here by itself. The fixed text after them
// continues their last line, unmeasured by the wrapping: now 39 + 35 = 74 characters, so a change
// to the kinds calls for a look at that break.
std::string helpText() {
    return usageText() +
           "\n"
           "Computes the mass of a pipe, or of a solid round bar when d is exactly \"0\".\n"
           "  D        outer diameter, mm\n"
           "  d        inner diameter, mm (\"0\" for a round bar)\n"
           "  L        length, mm\n"
           "  DENSITY  density, kg/dm3 (7.85 for steel)\n"
           "The values are taken exactly as given; \"-10\" is a value, not an option.\n"
           "\n"
           "Options:\n"
           "  --batch        read lines of four TAB-separated values from standard input\n"
           "                 and write one line KIND<TAB>TEXT for each\n"
           "  --jobs N       with --batch: calculate on N threads (0, the default: one\n"
           "                 per processor the program may use); the answers are the\n"
           "                 same, in the same order, for any N\n"
           "  --separator C  the decimal separator, one character; without it, the\n"
           "                 regional setting (LC_ALL, LC_NUMERIC, LANG; on Windows the\n"
           "                 decimal symbol of the region settings), else \".\"\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n"
           "  --             end of options: every later argument is a value\n"
           "\n" +
           batchKindsSentence() +
           " In the text a backslash is written\n"
           "\\\\, a carriage return \\r and a TAB \\t.\n"
           "\n"
           "Exit status: 0 result (in batch mode: every line processed, refused or not),\n"
           "1 calculation refused, 2 wrong usage, 3 input or output error.\n"
           "See korvelin-mass(1).\n";
}

std::string versionText() {
    return std::string(programName) + " " + std::string(version::full) + "\n";
}

// Repeats the short usage but not the full help, and sends it to `err`, so that a wrong call puts
// nothing into the output.
int reportUsageError(const UsageError& error, std::ostream& err) {
    err << programName << ": " << error.message << '\n'
        << usageText() << "Try '" << programName << " --help' for more information.\n";
    return exit_code::usage;
}

}  // namespace

std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> arguments) {
    return optionsFromScan(scanArguments(arguments));
}

int run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
        std::ostream& err, const Surroundings& surroundings) {
    const auto parsed = parseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return reportUsageError(*error, err);
    }
    const Options& options = std::get<Options>(parsed);
    // Called by the two modes that calculate, so help and version do not depend on the regional
    // setting.
    const auto separator = [&] { return options.separator.value_or(regionalDecimalSeparator()); };
    switch (options.mode) {
        case Mode::Help:
            out << helpText();
            return afterWriting(out, err, exit_code::success);
        case Mode::Version:
            out << versionText();
            return afterWriting(out, err, exit_code::success);
        case Mode::Batch:
            return runBatch(in, out, err, separator(),
                            options.jobs == 0 ? surroundings.processors : options.jobs,
                            surroundings.inputOutlivesRun);
        case Mode::Single:
            return runSingle(options.inputs, separator(), out, err);
    }
    return exit_code::usage;
}

}  // namespace korvelin::cli
