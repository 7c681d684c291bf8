#include "generated_cases.h"

#include <algorithm>
#include <string_view>

namespace korvelin::generated {

namespace {

// The decimal digits of high * 2^64 + low.
std::string decimalOf(std::uint64_t high, std::uint64_t low) {
    std::string text;
    do {
        // Long division by ten in 32-bit pieces.
        std::uint64_t remainder = 0;
        std::uint64_t pieces[4] = {high >> 32, high & 0xFFFFFFFFu, low >> 32, low & 0xFFFFFFFFu};
        for (std::uint64_t& piece : pieces) {
            const std::uint64_t current = (remainder << 32) | piece;
            piece = current / 10;
            remainder = current % 10;
        }
        high = (pieces[0] << 32) | pieces[1];
        low = (pieces[2] << 32) | pieces[3];
        text.push_back(static_cast<char>('0' + remainder));
    } while (high != 0 || low != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

}  // namespace

DecimalSeparator Cases::separator() {
    return below(8) == 0 ? *DecimalSeparator::fromCodePoint(U',') : DecimalSeparator{};
}

std::string Cases::digits(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(static_cast<char>('0' + below(10)));
    }
    return text;
}

std::string Cases::programLike(DecimalSeparator separator) {
    std::string text = std::to_string(below(below(2) == 0 ? 1000 : 100000));
    if (below(2) == 0) {
        text.append(separator.utf8());
        text += digits(1 + below(4));
    }
    return text;
}

// An odd 65-bit integer, exactly halfway between two neighbours with 64-bit significands,
// now and then written with trailing zeros and an exponent that makes up for them.
std::string Cases::exactTie() {
    const std::uint64_t v = word() | (std::uint64_t{1} << 63);
    std::string text = decimalOf(v >> 63, (v << 1) | 1);
    if (below(2) == 0) {
        const std::size_t zeros = below(5);
        text += std::string(zeros, '0') + "e-" + std::to_string(zeros);
    }
    return text;
}

std::string Cases::numberText(DecimalSeparator separator) {
    const std::string sep(separator.utf8());
    std::string text;
    switch (below(10)) {
        case 0:
        case 1:
            text = programLike(separator);
            break;
        case 2:  // up to 25 digits with the separator anywhere, a modest exponent
            text = digits(1 + below(25));
            text.insert(below(text.size() + 1), sep);
            if (below(2) == 0) {
                text += "e" + std::to_string(static_cast<int>(below(81)) - 40);
            }
            break;
        case 3:  // exponents across the whole range
            text = digits(1 + below(20)) + (below(2) == 0 ? "e" : "E") +
                   std::to_string(static_cast<int>(below(9999)) - 4999);
            break;
        case 4:  // long mantissas
            text = digits(20 + below(20));
            text.insert(below(text.size() + 1), sep);
            if (below(2) == 0) {
                text += "e" + std::to_string(static_cast<int>(below(200)) - 100);
            }
            break;
        case 5:
            text = exactTie();
            break;
        case 6:  // subnormal values and the edge of the range
            text = std::string(below(2) == 0 ? "" : "0" + sep + "000") + digits(1 + below(19)) +
                   "e-" + std::to_string(4920 + below(60));
            break;
        case 7:  // overflow and the largest values
            text = "1" + sep + "18973149535723" + digits(below(10)) + "e" +
                   std::to_string(4931 + below(3));
            break;
        case 8: {  // the short and odd spellings
            static const std::string_view kForms[] = {
                ".5", "5.",     ".",      "-.",     "1e",    "1e+",  "1e-",    "+0",
                "-0", "0e4999", "1e0500", "1e5000", "00012", "-.e5", "12e4999"};
            text = std::string(kForms[below(std::size(kForms))]);
            for (char& c : text) {
                if (c == '.') {
                    text.replace(static_cast<std::size_t>(&c - text.data()), 1, sep);
                    break;
                }
            }
            break;
        }
        default: {  // a valid text with something that does not belong in it
            text = programLike(separator);
            static const std::string_view kIntruders[] = {"\t", ",", ".",  "e",  "+", "-",  "x",
                                                          "$",  " ", "\r", "E5", "٫", "INF"};
            text.insert(below(text.size() + 1), kIntruders[below(std::size(kIntruders))]);
            break;
        }
    }
    if (below(4) == 0) {
        text.insert(0, below(3) == 0 ? "+" : "-");
    }
    if (below(8) == 0) {
        text = std::string(below(3), ' ') + text + std::string(below(3), ' ');
    }
    return text;
}

MassInputs Cases::massInputs(DecimalSeparator separator) {
    if (below(3) == 0) {
        return {numberText(separator), numberText(separator), numberText(separator),
                numberText(separator)};
    }
    MassInputs in{programLike(separator), below(3) == 0 ? "0" : programLike(separator),
                  programLike(separator), programLike(separator)};
    switch (below(6)) {
        case 0:  // diameters that square beyond the double or the extended range
            in.outerDiameter = "1e" + std::to_string(150 + below(20));
            break;
        case 1:  // and far below them
            in.outerDiameter = "1e-" + std::to_string(150 + below(4800));
            break;
        case 2:
            in.outerDiameter = "-" + in.outerDiameter;
            break;
        case 3:  // lengths and densities far from the usual
            in.length =
                digits(1 + below(5)) + "e" + std::to_string(static_cast<int>(below(700)) - 350);
            break;
        default:
            break;
    }
    return in;
}

}  // namespace korvelin::generated
