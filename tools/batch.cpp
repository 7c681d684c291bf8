#include "batch.h"

#include <array>
#include <istream>
#include <ostream>

#include "mass_calculation.h"

namespace korvelin::batch {

namespace {

constexpr std::size_t fieldsPerLine = 4;
constexpr std::string_view badLineKind = "bad-line";

std::string_view kindName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Result:
            return "result";
        case OutcomeKind::NegativeOuterDiameter:
            return "negative-outer-diameter";
        case OutcomeKind::InnerLargerThanOuter:
            return "inner-larger-than-outer";
        case OutcomeKind::ConversionFailure:
            return "conversion-failure";
        case OutcomeKind::ArithmeticOverflow:
            return "overflow";
    }
    return "unknown";
}

std::string_view withoutLineEndCr(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// All fields are counted, so that a bad line can say how many it has, but only the first
// four are kept.
struct SplitLine {
    std::array<std::string_view, fieldsPerLine> fields;
    std::size_t count = 0;
};

SplitLine splitAtTabs(std::string_view line) {
    SplitLine split;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (split.count < fieldsPerLine) {
            split.fields[split.count] = line.substr(start, tab - start);
        }
        ++split.count;
        if (tab == std::string_view::npos) {
            return split;
        }
        start = tab + 1;
    }
}

std::string badLineText(std::string_view line, std::size_t fieldCount) {
    const std::string expected = "expected 4 fields separated by TABs";
    if (line.empty()) {
        return "empty line; " + expected;
    }
    if (fieldCount == 1) {
        return "no TAB found; " + expected;
    }
    return "found " + std::to_string(fieldCount) + " fields; " + expected;
}

std::string_view escapeOf(char c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

// Copies runs of plain characters at once; batch mode spends much of its time here.
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapeOf(text[i]);
        if (!escape.empty()) {
            out.append(text.substr(runStart, i - runStart));
            out += escape;
            runStart = i + 1;
        }
    }
    out.append(text.substr(runStart));
}

void appendOutputLine(std::string& out, std::string_view kind, std::string_view text) {
    out += kind;
    out += '\t';
    appendEscaped(out, text);
}

// Appends the output line for one input line, so that the stream can reuse one buffer.
void appendAnswer(std::string& out, std::string_view line, DecimalSeparator separator) {
    const std::string_view content = withoutLineEndCr(line);
    const SplitLine split = splitAtTabs(content);
    if (split.count != fieldsPerLine) {
        appendOutputLine(out, badLineKind, badLineText(content, split.count));
        return;
    }
    const auto& f = split.fields;
    const MassInputs inputs{std::string(f[0]), std::string(f[1]), std::string(f[2]),
                            std::string(f[3])};
    const CalcOutcome outcome = calculate(inputs, separator);
    appendOutputLine(out, kindName(outcome.kind), outcome.text);
}

// Asking the buffer costs nothing while it holds data; only when it is empty does the
// stream ask the system, about once per buffer refill.
bool nothingMoreReady(std::istream& in) {
    return in.rdbuf()->in_avail() <= 0;
}

}  // namespace

std::string processLine(std::string_view line, DecimalSeparator separator) {
    std::string answer;
    appendAnswer(answer, line, separator);
    return answer;
}

StreamStatus processStream(std::istream& in, std::ostream& out, DecimalSeparator separator) {
    std::string line;
    std::string answer;
    while (std::getline(in, line)) {
        answer.clear();
        appendAnswer(answer, line, separator);
        answer += '\n';
        out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
        if (nothingMoreReady(in)) {
            out.flush();
        }
        if (!out) {
            return StreamStatus::WriteFailed;
        }
    }
    if (in.bad()) {
        return StreamStatus::ReadFailed;
    }
    out.flush();
    return out ? StreamStatus::Completed : StreamStatus::WriteFailed;
}

}  // namespace korvelin::batch
