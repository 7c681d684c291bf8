/*
 * Turns texts and floating-point bit patterns into the fields of a TAB-separated line and back.
 * Writers build a field with escape or hexOf; readers first cut the line with fields, then decode
 * each piece, and a malformed piece gives nullopt. That order matters, because unescaping before
 * the cut would bring back TABs that look like field borders. Numbers travel as bits, so signed
 * zeros and NaN payloads are kept.
 */
#include "recorded_format.h"

#include <charconv>
#include <cstring>

namespace korvelin::recorded {

// Works byte by byte, which suits UTF-8, since the bytes of a multi-byte character never equal
// these ASCII ones. The backslash has to be doubled, or a text holding a backslash and a t would
// come back as a TAB.
std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Moves to the character after the backslash, which the loop's own increment then passes.
        // A text ending in a lone backslash has none and is refused.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

namespace {

// Fills from the right, four bits at a time, and keeps leading zeros: 0x3ff in 4 digits is 03ff.
// Bits beyond the given width are dropped.
std::string hexDigits(std::uint64_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    }
    return text;
}

std::optional<std::uint64_t> valueOfHex(std::string_view hex) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so 12g4 is caught by the end
    // check; more than 64 bits is caught by the error.
    if (error != std::errc{} || end != hex.data() + hex.size() || hex.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string hexOf(Extended x) {
    return hexDigits(signAndExponentOf(x), 4) + hexDigits(x.significand(), 16);
}

std::string hexOf(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return hexDigits(bits, 16);
}

std::optional<Extended> extendedOf(std::string_view hex) {
    // The exact length keeps both substr calls in range.
    if (hex.size() != 20) {
        return std::nullopt;
    }
    const auto top = valueOfHex(hex.substr(0, 4));
    const auto significand = valueOfHex(hex.substr(4));
    if (!top || !significand) {
        return std::nullopt;
    }
    return Extended::fromBits((*top & 0x8000u) != 0, static_cast<std::uint16_t>(*top & 0x7FFFu),
                              *significand);
}

std::optional<double> doubleOf(std::string_view hex) {
    const auto bits = hex.size() == 16 ? valueOfHex(hex) : std::nullopt;
    if (!bits) {
        return std::nullopt;
    }
    double d;
    std::memcpy(&d, &*bits, sizeof d);
    return d;
}

// Keeps empty fields, so n TABs always give n + 1 fields and an empty line gives one empty field.
// The views point into the caller's line and must not outlive it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos;
         start = tab + 1) {
        out.push_back(line.substr(start, tab - start));
    }
    out.push_back(line.substr(start));
    return out;
}

}  // namespace korvelin::recorded
