#include "batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>

#include "batch_stream.h"
#include "line_kinds.h"
#include "mass_calculation.h"

namespace korvelin::batch {

namespace {

constexpr std::size_t fieldsPerLine = 4;
constexpr std::string_view badLineKind = lineKindName(std::nullopt);

std::string_view withoutLineEndCr(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// All fields are counted, so that a bad line can say how many it has, but only a line of
// four has its fields kept.
struct SplitLine {
    MassInputTexts fields;
    std::size_t count = 0;
};

// The library's search (memchr) looks at many bytes at a time. The fields go straight into
// the calculation's texts: copied there from an array, they would be read back before the
// processor has finished writing them, which stalls it.
SplitLine splitAtTabs(std::string_view line) {
    constexpr auto npos = std::string_view::npos;
    const std::size_t first = line.find('\t');
    if (first == npos) {
        return {.fields = {}, .count = 1};
    }
    const std::size_t second = line.find('\t', first + 1);
    if (second == npos) {
        return {.fields = {}, .count = 2};
    }
    const std::size_t third = line.find('\t', second + 1);
    if (third == npos) {
        return {.fields = {}, .count = 3};
    }
    const std::size_t fourth = line.find('\t', third + 1);
    if (fourth != npos) {
        const std::string_view rest = line.substr(fourth + 1);
        return {.fields = {},
                .count = 5 + static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\t'))};
    }
    return {.fields = {line.substr(0, first), line.substr(first + 1, second - first - 1),
                       line.substr(second + 1, third - second - 1), line.substr(third + 1)},
            .count = 4};
}

// The answer to a line without four fields, written in place: its text holds nothing to
// escape, and a batch of such lines should cost no allocation per line.
void appendBadLineAnswer(std::string& out, std::string_view line, std::size_t fieldCount) {
    out += badLineKind;
    out += '\t';
    if (line.empty()) {
        out += "empty line; ";
    } else if (fieldCount == 1) {
        out += "no TAB found; ";
    } else {
        char digits[20];
        const auto written = std::to_chars(digits, digits + sizeof digits, fieldCount);
        out += "found ";
        out.append(digits, written.ptr);
        out += " fields; ";
    }
    out += "expected 4 fields separated by TABs";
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

bool needsEscape(char c) {
    return c == '\\' || c == '\r' || c == '\t';
}

// The bytes of the word that are `byte`, each marked by its high bit. Exact for every byte, as
// no byte's test borrows from another's, so the order of the bytes in the word does not matter.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = kOnes * 0x7f;
    const std::uint64_t difference = word ^ (kOnes * byte);
    return ~(((difference & kLow7) + kLow7) | difference | kLow7);
}

// Where the first character of `text` from `from` on that needs an escape is, or its size.
// Most texts have none; eight bytes at a time tell where the first is.
std::size_t firstNeedingEscape(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((bytesEqualTo(word, '\\') | bytesEqualTo(word, '\r') | bytesEqualTo(word, '\t')) != 0) {
            break;
        }
    }
    while (i < text.size() && !needsEscape(text[i])) {
        ++i;
    }
    return i;
}

// Copies runs of plain characters at once.
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t runStart = 0;
    for (std::size_t at = firstNeedingEscape(text, 0); at < text.size();
         at = firstNeedingEscape(text, runStart)) {
        out.append(text.substr(runStart, at - runStart));
        out += escapeOf(text[at]);
        runStart = at + 1;
    }
    out.append(text.substr(runStart));
}

void appendOutputLine(std::string& out, std::string_view kind, std::string_view text) {
    out += kind;
    out += '\t';
    appendEscaped(out, text);
}

// The answer line of every refusal, escaped once: a refusal's text is its kind's message.
std::string_view refusalAnswer(OutcomeKind kind) {
    static const auto answers = [] {
        // kLineKinds names every outcome, so it has room for every outcome's number.
        std::array<std::string, std::size(kLineKinds)> lines;
        for (const LineKind& lineKind : kLineKinds) {
            if (lineKind.outcome && *lineKind.outcome != OutcomeKind::Result) {
                appendOutputLine(lines[static_cast<std::size_t>(*lineKind.outcome)], lineKind.name,
                                 refusalMessage(*lineKind.outcome));
            }
        }
        return lines;
    }();
    return answers[static_cast<std::size_t>(kind)];
}

}  // namespace

void appendAnswer(std::string& out, std::string_view line, DecimalSeparator separator,
                  CalcOutcome& outcome) {
    const std::string_view content = withoutLineEndCr(line);
    const SplitLine split = splitAtTabs(content);
    if (split.count != fieldsPerLine) {
        appendBadLineAnswer(out, content, split.count);
        return;
    }
    calculateInto(split.fields, separator, outcome);
    if (!outcome.isResult()) {
        out += refusalAnswer(outcome.kind);
        return;
    }
    // A result line holds fixed pieces, the fields and the mass. Each field has been read as
    // a number, so it holds spaces, signs, digits, exponent letters and the separator alone:
    // only the separator can need an escape (one of several bytes never does), and where it
    // needs none, the line need not be searched.
    if (!needsEscape(separator.utf8()[0])) {
        out += lineKindName(outcome.kind);
        out += '\t';
        out += outcome.text;
        return;
    }
    appendOutputLine(out, lineKindName(outcome.kind), outcome.text);
}

namespace {

constexpr std::size_t kAnswersPerWrite = 1 << 16;  // bytes of answers gathered for one write
constexpr std::size_t kReadPiece = 1 << 16;        // bytes taken from the input at a time

bool writeAll(std::ostream& out, std::string& answers, bool flush) {
    out.write(answers.data(), static_cast<std::streamsize>(answers.size()));
    answers.clear();
    if (flush) {
        out.flush();
    }
    return static_cast<bool>(out);
}

}  // namespace

std::size_t bytesReady(std::streambuf& source) {
    const std::streamsize held = source.in_avail();
    if (held > 0) {
        return static_cast<std::size_t>(held);
    }
    if (std::streambuf::traits_type::eq_int_type(source.sgetc(),
                                                 std::streambuf::traits_type::eof())) {
        return 0;
    }
    return static_cast<std::size_t>(std::max<std::streamsize>(source.in_avail(), 1));
}

std::size_t readAvailable(std::streambuf& source, char* into, std::size_t room) {
    // A file's buffer says how much of the whole file is left: at most `room` is taken.
    const std::size_t wanted = std::min(bytesReady(source), room);
    if (wanted == 0) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::max<std::streamsize>(source.sgetn(into, static_cast<std::streamsize>(wanted)), 0));
}

StreamStatus processStream(std::istream& in, std::ostream& out, DecimalSeparator separator) {
    std::streambuf* const source = in.rdbuf();
    if (source == nullptr) {
        return StreamStatus::ReadFailed;
    }
    // Answers are written in large pieces, and at once whenever the input has nothing more
    // ready, so that a program feeding lines one at a time sees each answer.
    BatchStream lines(separator);
    const auto piece = std::make_unique<char[]>(kReadPiece);
    std::string answers;
    for (;;) {
        std::size_t got = 0;
        try {
            got = readAvailable(*source, piece.get(), kReadPiece);
        } catch (...) {
            in.setstate(std::ios::badbit);
            writeAll(out, answers, true);
            return StreamStatus::ReadFailed;
        }
        if (got == 0) {
            break;
        }
        lines.feed({piece.get(), got}, answers);
        const bool nothingMoreReady = source->in_avail() <= 0;
        if ((nothingMoreReady || answers.size() >= kAnswersPerWrite) &&
            !writeAll(out, answers, nothingMoreReady)) {
            return StreamStatus::WriteFailed;
        }
    }
    lines.finish(answers);
    return writeAll(out, answers, true) ? StreamStatus::Completed : StreamStatus::WriteFailed;
}

}  // namespace korvelin::batch
