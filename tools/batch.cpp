#include "batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <istream>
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

// All fields are counted, so that a bad line can say how many it has, but only the first
// four are kept.
struct SplitLine {
    std::array<std::string_view, fieldsPerLine> fields;
    std::size_t count = 0;
};

SplitLine splitAtTabs(std::string_view line) {
    SplitLine split;
    std::size_t start = 0;
    // The library's search (memchr) looks at many bytes at a time.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos;
         start = tab + 1) {
        if (split.count < fieldsPerLine) {
            split.fields[split.count] = line.substr(start, tab - start);
        }
        ++split.count;
    }
    if (split.count < fieldsPerLine) {
        split.fields[split.count] = line.substr(start);
    }
    ++split.count;
    return split;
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

// Whether any of the eight bytes in the word is `byte`: a byte of the difference is zero.
constexpr std::uint64_t wordHas(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t difference = word ^ (kOnes * byte);
    return (difference - kOnes) & ~difference & (kOnes << 7);
}

// Most texts have nothing to escape; eight bytes at a time tell.
bool anyNeedsEscape(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((wordHas(word, '\\') | wordHas(word, '\r') | wordHas(word, '\t')) != 0) {
            return true;
        }
    }
    bool any = false;
    for (; i < text.size(); ++i) {
        any |= needsEscape(text[i]);
    }
    return any;
}

// Copies runs of plain characters at once; batch mode spends much of its time here.
void appendEscaped(std::string& out, std::string_view text) {
    if (!anyNeedsEscape(text)) {
        out.append(text);
        return;
    }
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (needsEscape(text[i])) {
            out.append(text.substr(runStart, i - runStart));
            out += escapeOf(text[i]);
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

}  // namespace

void appendAnswer(std::string& out, std::string_view line, DecimalSeparator separator,
                  CalcOutcome& outcome) {
    const std::string_view content = withoutLineEndCr(line);
    const SplitLine split = splitAtTabs(content);
    if (split.count != fieldsPerLine) {
        appendBadLineAnswer(out, content, split.count);
        return;
    }
    const auto& f = split.fields;
    calculateInto(MassInputTexts{f[0], f[1], f[2], f[3]}, separator, outcome);
    // A result line holds fixed pieces, the fields and the mass. Each field has been read as
    // a number, so it holds spaces, signs, digits, exponent letters and the separator alone:
    // only the separator can need an escape (one of several bytes never does), and where it
    // needs none, the line need not be searched.
    if (outcome.isResult() && !needsEscape(separator.utf8()[0])) {
        out += lineKindName(outcome.kind);
        out += '\t';
        out += outcome.text;
        return;
    }
    appendOutputLine(out, lineKindName(outcome.kind), outcome.text);
}

namespace {

constexpr std::size_t kAnswersPerWrite = 1 << 16;  // bytes of answers gathered for one write
constexpr std::streamsize kReadPiece = 1 << 16;    // bytes taken from the input at a time

// Reads what the source holds, or waits for more: at least one character unless it has ended.
// A source that fails throws or reports an error state; either ends the reading.
std::size_t takeAvailable(std::streambuf& source, std::string& into) {
    std::streamsize available = source.in_avail();
    if (available <= 0) {
        if (source.sgetc() == std::streambuf::traits_type::eof()) {
            return 0;
        }
        available = source.in_avail();
    }
    // A file's buffer says how much of the whole file is left: at most a piece is taken.
    available = std::clamp<std::streamsize>(available, 1, kReadPiece);
    const std::size_t start = into.size();
    into.resize(start + static_cast<std::size_t>(available));
    const std::streamsize got =
        source.sgetn(into.data() + start, static_cast<std::streamsize>(into.size() - start));
    into.resize(start + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    return into.size() - start;
}

bool writeAll(std::ostream& out, std::string& answers, bool flush) {
    out.write(answers.data(), static_cast<std::streamsize>(answers.size()));
    answers.clear();
    if (flush) {
        out.flush();
    }
    return static_cast<bool>(out);
}

}  // namespace

StreamStatus processStream(std::istream& in, std::ostream& out, DecimalSeparator separator) {
    std::streambuf* const source = in.rdbuf();
    if (source == nullptr) {
        return StreamStatus::ReadFailed;
    }
    // Answers are written in large pieces, and at once whenever the input has nothing more
    // ready, so that a program feeding lines one at a time sees each answer.
    BatchStream lines(separator);
    std::string piece;
    std::string answers;
    for (;;) {
        piece.clear();
        std::size_t got = 0;
        try {
            got = takeAvailable(*source, piece);
        } catch (...) {
            in.setstate(std::ios::badbit);
            writeAll(out, answers, true);
            return StreamStatus::ReadFailed;
        }
        if (got == 0) {
            break;
        }
        lines.feed(piece, answers);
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
