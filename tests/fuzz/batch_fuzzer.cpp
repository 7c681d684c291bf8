// korvelin-mass's batch processing: one output line per input line, in order, each exactly
// the answer the format gives for its line (the calculation's outcome with its escapes, or the
// bad line's count of fields), and the line function agreeing with the stream. Its inputs are kept
// short (scripts/fuzz.sh): a few lines show everything the batch itself does, and long number texts
// are the text target's.
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "batch.h"
#include "fuzz_support.h"
#include "mass_calculation.h"

namespace korvelin::fuzz {
namespace {

// The batch format's names of the outcomes, as its users read them.
constexpr std::pair<OutcomeKind, std::string_view> kKindNames[] = {
    {OutcomeKind::Result, "result"},
    {OutcomeKind::NegativeOuterDiameter, "negative-outer-diameter"},
    {OutcomeKind::InnerLargerThanOuter, "inner-larger-than-outer"},
    {OutcomeKind::ConversionFailure, "conversion-failure"},
    {OutcomeKind::ArithmeticOverflow, "overflow"}};

std::string_view kindOf(OutcomeKind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) {
            return name;
        }
    }
    return {};
}

// The input read in place and the output gathered into a string of the caller's: the streams
// the batch reads and writes, without copies.
class InputInPlace : public std::streambuf {
  public:
    explicit InputInPlace(std::string_view bytes) {
        char* const begin = const_cast<char*>(bytes.data());  // only ever read
        setg(begin, begin, begin + bytes.size());
    }
};

class OutputToString : public std::streambuf {
  public:
    explicit OutputToString(std::string& into) : into_(into) {}

  protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        into_.append(bytes, static_cast<std::size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            into_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

  private:
    std::string& into_;
};

// The next line from `rest`, as std::getline yields them (a last piece after the final line
// feed is no line), taken off `rest`; nullopt when no line is left.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    if (rest.empty()) {
        return std::nullopt;
    }
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

// The batch format's escapes: backslash, carriage return and TAB, and nothing else.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
}

// Buffers kept from line to line, so that the checks allocate nothing per line and the time
// goes to the code under test.
struct Buffers {
    std::string expected;
    CalcOutcome outcome;
};

// What the answer to the line must be, written here from the format's description: the bad
// line's count of fields, or the calculation's outcome for the four fields (true then).
bool writeExpectedAnswer(std::string_view line, DecimalSeparator separator, Buffers& buffers) {
    std::string_view content = line;
    if (content.ends_with('\r')) {
        content.remove_suffix(1);
    }
    std::string_view fields[4];
    std::size_t count = 0;
    for (std::string_view rest = content;;) {
        const std::size_t end = rest.find('\t');
        if (count < 4) {
            fields[count] = rest.substr(0, end);
        }
        ++count;
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    std::string& expected = buffers.expected;
    expected.clear();
    if (count != 4) {
        expected += "bad-line\t";
        expected += content.empty() ? "empty line"
                    : count == 1    ? "no TAB found"
                                    : "found " + std::to_string(count) + " fields";
        expected += "; expected 4 fields separated by TABs";
        return false;
    }
    calculateInto(MassInputTexts{fields[0], fields[1], fields[2], fields[3]}, separator,
                  buffers.outcome);
    expected += kindOf(buffers.outcome.kind);
    expected += '\t';
    appendEscaped(expected, buffers.outcome.text);
    return true;
}

// The answer written here from the format holds a kind, a TAB and the text with backslash,
// carriage return and TAB escaped, so that an answer equal to it needs no further look.
void checkAnswer(std::string_view line, std::string_view answer, DecimalSeparator separator,
                 Buffers& buffers) {
    const bool calculated = writeExpectedAnswer(line, separator, buffers);
    require(answer == buffers.expected,
            "the answer is the bad line's or the calculation's outcome, escaped", answer);
    if (calculated && buffers.outcome.isResult()) {
        requireResultLineShape(buffers.outcome.text);
    }
}

}  // namespace

void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator) {
    Buffers buffers;
    buffers.expected.reserve(256);  // an answer's usual size, so that it is allocated once
    const std::string input = data.ConsumeRemainingBytesAsString();

    InputInPlace inputBuffer(input);
    std::istream in(&inputBuffer);
    std::string output;
    output.reserve(4 * input.size() + 256);  // most answers are shorter than four times the line
    OutputToString outputBuffer(output);
    std::ostream out(&outputBuffer);
    require(batch::processStream(in, out, separator) == batch::StreamStatus::Completed,
            "a batch from memory completes", input);
    require(output.empty() || output.ends_with('\n'), "every answer ends its line", output);

    std::string_view lines = input;
    std::string_view answers = output;
    bool first = true;
    while (const std::optional<std::string_view> line = takeLine(lines)) {
        const std::optional<std::string_view> answer = takeLine(answers);
        require(answer.has_value(), "one answer per input line", output);
        // The line function is the stream's own step: once an input is enough to hold them
        // together, the checks of every line do the rest.
        if (first) {
            std::string alone;
            CalcOutcome outcome;
            batch::appendAnswer(alone, *line, separator, outcome);
            require(*answer == alone, "the stream answers a line as the line function does",
                    *answer);
            first = false;
        }
        checkAnswer(*line, *answer, separator, buffers);
    }
    require(answers.empty(), "one answer per input line", output);
}

}  // namespace korvelin::fuzz
