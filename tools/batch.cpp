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

std::string outputLine(std::string_view kind, std::string_view text) {
    std::string line;
    line.reserve(kind.size() + 1 + text.size() + 2);
    line += kind;
    line += '\t';
    appendEscaped(line, text);
    return line;
}

// Asking the buffer costs nothing while it holds data; only when it is empty does the
// stream ask the system, about once per buffer refill.
bool nothingMoreReady(std::istream& in) {
    return in.rdbuf()->in_avail() <= 0;
}

}  // namespace

std::string processLine(std::string_view line, DecimalSeparator separator) {
    const std::string_view content = withoutLineEndCr(line);
    const SplitLine split = splitAtTabs(content);
    if (split.count != fieldsPerLine) {
        return outputLine(badLineKind, badLineText(content, split.count));
    }
    const auto& f = split.fields;
    const MassInputs inputs{std::string(f[0]), std::string(f[1]), std::string(f[2]),
                            std::string(f[3])};
    const CalcOutcome outcome = calculate(inputs, separator);
    return outputLine(kindName(outcome.kind), outcome.text);
}

StreamStatus processStream(std::istream& in, std::ostream& out, DecimalSeparator separator) {
    std::string line;
    while (std::getline(in, line)) {
        const std::string answer = processLine(line, separator);
        out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
        out.put('\n');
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
