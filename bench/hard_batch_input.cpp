// Writes LINES lines of hard korvelin-mass batch input to standard output, the same on every
// run and machine: long mantissas and wide exponents, as the fuzzers make them, in fixed
// shares of every hundred lines: 5 masses of 10^18 or more, 8 shown as zero, 19 refused
// (unreadable texts, negative and inverted diameters, overflows) and 68 ordinary results.
// Each line is drawn until the calculation puts it in the share it is drawn for.
//   bench_hard_batch_input LINES
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "mass_calculation.h"

namespace {

using korvelin::CalcOutcome;
using korvelin::DecimalSeparator;

// splitmix64: a fixed sequence wherever it runs, unlike the standard distributions.
class Draw {
  public:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }

  private:
    std::uint64_t state_ = 0x6861726420736574u;
};

// A number of about 10^magnitude written with up to `digits` significant digits, its point
// anywhere among them and an exponent making up the rest.
std::string number(Draw& draw, int magnitude, int digits) {
    const int count = draw.between(1, digits);
    std::string mantissa;
    mantissa.push_back(static_cast<char>('1' + draw.below(9)));
    for (int i = 1; i < count; ++i) {
        mantissa.push_back(static_cast<char>('0' + draw.below(10)));
    }
    const int point = draw.between(0, count);
    const int exponent = magnitude - point + 1;
    std::string text = mantissa.substr(0, static_cast<std::size_t>(point)) + "." +
                       mantissa.substr(static_cast<std::size_t>(point));
    if (exponent != 0 || draw.below(4) == 0) {
        text += (draw.below(2) == 0 ? "e" : "E") + std::to_string(exponent);
    }
    return text;
}

struct Line {
    std::string outer, inner, length, density;
};

enum class Share { Huge, Zero, Refused, Ordinary };

Share shareOf(int lineInHundred) {
    if (lineInHundred < 5) {
        return Share::Huge;
    }
    if (lineInHundred < 13) {
        return Share::Zero;
    }
    return lineInHundred < 32 ? Share::Refused : Share::Ordinary;
}

Line ordinaryLine(Draw& draw) {
    const int outer = draw.between(1, 3);
    return {number(draw, outer, 20), draw.below(4) == 0 ? "0" : number(draw, outer - 1, 20),
            number(draw, draw.between(2, 4), 20), number(draw, 0, 20)};
}

Line drawLine(Draw& draw, Share share) {
    switch (share) {
        case Share::Huge:
            return {number(draw, draw.between(8, 60), 24), "0",
                    number(draw, draw.between(4, 60), 24), number(draw, draw.between(0, 3), 24)};
        case Share::Zero:
            return {number(draw, -draw.between(3, 300), 24), "0",
                    number(draw, draw.between(-3, 3), 24), number(draw, 0, 24)};
        case Share::Refused: {
            Line line = ordinaryLine(draw);
            switch (draw.below(5)) {
                case 0:
                    line.outer = "-" + line.outer;
                    break;
                case 1:
                    std::swap(line.outer, line.inner);
                    line.inner = number(draw, 4, 20);
                    break;
                case 2:
                    line.density += "x";
                    break;
                case 3:
                    line.length = number(draw, 4500, 20);
                    break;
                default:
                    line.outer = number(draw, draw.between(160, 2000), 24);
                    break;
            }
            return line;
        }
        case Share::Ordinary:
            break;
    }
    return ordinaryLine(draw);
}

// The shown mass of a result line: its last word before " кг".
double shownMass(std::string_view text) {
    text.remove_suffix(std::string_view(" кг").size());
    const std::string mass(text.substr(text.rfind(' ') + 1));
    return std::strtod(mass.c_str(), nullptr);
}

bool isInShare(const CalcOutcome& outcome, Share share) {
    if (!outcome.isResult()) {
        return share == Share::Refused;
    }
    const double mass = shownMass(outcome.text);
    switch (share) {
        case Share::Huge:
            return mass >= 1e18;
        case Share::Zero:
            return mass == 0;
        case Share::Refused:
            return false;
        case Share::Ordinary:
            return mass != 0 && mass < 1e18;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bench_hard_batch_input LINES\n", stderr);
        return 2;
    }
    const long lines = std::atol(argv[1]);
    Draw draw;
    std::string out;
    for (long i = 0; i < lines; ++i) {
        const Share share = shareOf(static_cast<int>(draw.next() % 100));
        Line line;
        do {
            line = drawLine(draw, share);
        } while (!isInShare(korvelin::calculate({line.outer, line.inner, line.length, line.density},
                                                DecimalSeparator{}),
                            share));
        out += line.outer + "\t" + line.inner + "\t" + line.length + "\t" + line.density + "\n";
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
