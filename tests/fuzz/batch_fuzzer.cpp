// korvelin-mass's batch processing: one well-formed output line per input line, in order,
// the stream agreeing with the line function, escapes that undo to the calculation's own
// text, and "bad-line" exactly for lines without four fields.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::string_view::npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The lines std::getline yields: a last piece after the final line feed is no line.
std::vector<std::string_view> inputLines(std::string_view input) {
    std::vector<std::string_view> lines = split(input, '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                plain += '\\';
                break;
            case 'r':
                plain += '\r';
                break;
            case 't':
                plain += '\t';
                break;
            default:
                return std::nullopt;
        }
    }
    return plain;
}

void checkAnswer(std::string_view line, const std::string& answer, DecimalSeparator separator) {
    require(answer.find_first_of("\r\n") == std::string::npos,
            "an answer holds no line break or carriage return", answer);
    const std::size_t tab = answer.find('\t');
    require(tab != std::string::npos, "an answer is a kind, a TAB and a text", answer);
    const std::string_view kind = std::string_view(answer).substr(0, tab);
    const std::string_view escaped = std::string_view(answer).substr(tab + 1);
    require(escaped.find('\t') == std::string_view::npos, "the text's TABs are escaped", answer);
    const auto text = unescape(escaped);
    require(text.has_value(), "every backslash starts a known escape", answer);

    std::string_view content = line;
    if (content.ends_with('\r')) {
        content.remove_suffix(1);
    }
    const std::vector<std::string_view> fields = split(content, '\t');
    if (fields.size() != 4) {
        require(kind == "bad-line", "a line without four fields is a bad line", answer);
        return;
    }
    const MassInputs inputs{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                            std::string(fields[3])};
    const CalcOutcome outcome = calculate(inputs, separator);
    require(kind == kindOf(outcome.kind), "the kind is the calculation's outcome", answer);
    require(*text == outcome.text, "the text unescapes to the calculation's text", answer);
    if (outcome.isResult()) {
        requireResultLineShape(*text);
    }
}

}  // namespace

void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator) {
    const std::string input = data.ConsumeRemainingBytesAsString();

    std::istringstream in(input);
    std::ostringstream out;
    require(batch::processStream(in, out, separator) == batch::StreamStatus::Completed,
            "a batch from memory completes", input);
    const std::string output = out.str();
    require(output.empty() || output.ends_with('\n'), "every answer ends its line", output);

    const std::vector<std::string_view> lines = inputLines(input);
    const std::vector<std::string_view> answers = inputLines(output);
    require(answers.size() == lines.size(), "one answer per input line", output);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string answer = batch::processLine(lines[i], separator);
        require(answers[i] == answer, "the stream answers each line as the line function does",
                answer);
        checkAnswer(lines[i], answer, separator);
    }
}

}  // namespace korvelin::fuzz
