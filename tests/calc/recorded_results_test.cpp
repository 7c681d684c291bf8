// Every recorded case against the extended type: text to number, the conversions to and from
// double, whole calculations and single operations, as the x87 unit gave them. Runs on every
// processor; the file is unpacked at build time and found through KORVELIN_RECORDED_RESULTS.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "decimal_separator.h"
#include "mass_calculation.h"
#include "number_text.h"
#include "recorded_format.h"

namespace korvelin {
namespace {

struct Tally {
    std::uint64_t cases = 0;
    std::uint64_t mismatches = 0;
};

// Recomputes each recorded case and tallies the outcome by kind. check picks the method by the
// first field; that method decodes the fields, runs the extended type and passes the comparison to
// count. A wrong result still returns true, because false is kept for lines that cannot be
// decoded.
class RecordedResults {
  public:
    // Checks one line; false when the line itself cannot be read.
    bool check(std::string_view line) {
        const std::vector<std::string_view> f = recorded::fields(line);
        // One character exactly, so that f[0][0] below exists; a blank line arrives as one empty
        // field and is refused here.
        if (f.empty() || f[0].size() != 1) {
            return false;
        }
        switch (f[0][0]) {
            case 't':
                // The field count, which includes the kind letter, is tested before the call
                // because the check methods index f without looking at its size.
                return f.size() == 4 && checkText(f);
            case 'f':
                return f.size() == 3 && checkFromDouble(f);
            case 'n':
                return f.size() == 3 && checkToDouble(f);
            case 'c':
                return f.size() == 8 && checkCalculation(f);
            case 'o':
                return f.size() == 5 && checkOperation(f);
            default:
                return false;
        }
    }

    const std::map<char, Tally>& tallies() const { return tallies_; }

  private:
    // Reads the code point as codePointHex writes it, without a prefix: 2c is the comma. Trailing
    // characters make the whole field unreadable.
    static std::optional<DecimalSeparator> separatorOf(std::string_view hex) {
        std::uint32_t codePoint = 0;
        const auto [end, error] =
            std::from_chars(hex.data(), hex.data() + hex.size(), codePoint, 16);
        if (error != std::errc{} || end != hex.data() + hex.size()) {
            return std::nullopt;
        }
        return DecimalSeparator::fromCodePoint(codePoint);
    }

    // The first mention of a kind creates its tally at zero. Only the first five mismatches of
    // each kind are reported, but the rest are still counted, so a broad failure stays readable
    // and its size shows in the final check.
    void count(char kind, bool agrees, const std::string& what) {
        Tally& tally = tallies_[kind];
        ++tally.cases;
        if (!agrees && ++tally.mismatches <= 5) {
            ADD_FAILURE() << what;
        }
    }

    bool checkText(const std::vector<std::string_view>& f) {
        const auto separator = separatorOf(f[1]);
        const auto text = recorded::unescape(f[2]);
        if (!separator || !text) {
            return false;
        }
        const auto value = textToNumber(*text, *separator);
        // No value becomes the dash that the recorder writes for a result that is not finite.
        const std::string got = value ? recorded::hexOf(*value) : "-";
        count('t', got == f[3], "«" + *text + "» gives " + got + ", x87 " + std::string(f[3]));
        return true;
    }

    bool checkFromDouble(const std::vector<std::string_view>& f) {
        const auto d = recorded::doubleOf(f[1]);
        if (!d) {
            return false;
        }
        // Comparing hex digits compares bits: +0 and -0 differ, and a NaN matches only the same
        // NaN, where == on the numbers would treat both the other way.
        const std::string got = recorded::hexOf(toExtended(*d));
        count('f', got == f[2], std::string(f[1]) + " gives " + got + ", x87 " + std::string(f[2]));
        return true;
    }

    bool checkToDouble(const std::vector<std::string_view>& f) {
        const auto x = recorded::extendedOf(f[1]);
        if (!x) {
            return false;
        }
        const std::string got = recorded::hexOf(toDouble(*x));
        count('n', got == f[2], std::string(f[1]) + " gives " + got + ", x87 " + std::string(f[2]));
        return true;
    }

    bool checkOperation(const std::vector<std::string_view>& f) {
        const auto a = recorded::extendedOf(f[2]);
        const auto b = recorded::extendedOf(f[3]);
        // The operator field must be one character before f[1][0] is read; an unknown operator is
        // refused by the switch.
        if (!a || !b || f[1].size() != 1) {
            return false;
        }
        Extended result;
        switch (f[1][0]) {
            case '+':
                result = *a + *b;
                break;
            case '-':
                result = *a - *b;
                break;
            case '*':
                result = *a * *b;
                break;
            case '/':
                result = *a / *b;
                break;
            default:
                return false;
        }
        const std::string got = recorded::hexOf(result);
        count('o', got == f[4],
              std::string(f[2]) + " " + std::string(f[1]) + " " + std::string(f[3]) + " gives " +
                  got + ", x87 " + std::string(f[4]));
        return true;
    }

    bool checkCalculation(const std::vector<std::string_view>& f) {
        const auto separator = separatorOf(f[1]);
        MassInputs in;
        // The order must match the recorder's: index i takes field 2 + i, so the length, at index
        // 2, comes from field 4.
        std::string* texts[] = {&in.outerDiameter, &in.innerDiameter, &in.length, &in.density};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto text = recorded::unescape(f[2 + i]);
            if (!text) {
                return false;
            }
            *texts[i] = *text;
        }
        const auto expectedText = recorded::unescape(f[7]);
        if (!separator || !expectedText) {
            return false;
        }
        const CalcOutcome outcome = calculate(in, *separator);
        const std::string kind = std::to_string(static_cast<int>(outcome.kind));
        // Both the kind number and the text must agree; a right text under another kind is a
        // mismatch.
        count('c', kind == f[6] && outcome.text == *expectedText,
              "«" + in.outerDiameter + "» «" + in.innerDiameter + "» «" + in.length + "» «" +
                  in.density + "» gives " + kind + " «" + outcome.text + "», x87 " +
                  std::string(f[6]) + " «" + *expectedText + "»");
        return true;
    }

    // Keyed by the kind letter. An entry exists only once a line of that kind has been decoded and
    // compared.
    std::map<char, Tally> tallies_;
};

TEST(RecordedX87Results, EveryCaseAgrees) {
    std::ifstream file(KORVELIN_RECORDED_RESULTS);
    ASSERT_TRUE(file) << "cannot open " << KORVELIN_RECORDED_RESULTS;
    RecordedResults results;
    std::string line;
    std::uint64_t number = 0;
    while (std::getline(file, line)) {
        ++number;
        // An unreadable line ends the test at once, while a mismatch lets the reading go on to the
        // last line.
        ASSERT_TRUE(results.check(line)) << "line " << number << " cannot be read: " << line;
    }
    // Each kind is there in strength, so that a truncated file does not pass for a good one.
    const std::pair<char, std::uint64_t> kExpected[] = {
        {'t', 80'000}, {'f', 10'000}, {'n', 25'000}, {'c', 80'000}, {'o', 23'582}};
    for (const auto& [kind, cases] : kExpected) {
        const auto found = results.tallies().find(kind);
        // Must stop the test when a kind is absent, since the next lines dereference the iterator.
        ASSERT_NE(found, results.tallies().end()) << kind;
        // The count must be equal, not merely reached, so surplus lines fail as well: 80,001 texts
        // are as wrong as 79,999.
        EXPECT_EQ(found->second.cases, cases) << kind;
        EXPECT_EQ(found->second.mismatches, 0u) << kind;
    }
}

}  // namespace
}  // namespace korvelin
