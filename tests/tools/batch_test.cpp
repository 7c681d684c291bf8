/*
 * Checks the batch at two levels: one line at a time through answerTo, and whole inputs through
 * processStream over string streams or stream buffers made to fail. Expected answers are mostly
 * literal bytes, a kind, a TAB and a text, so a change in wording, rounding or spacing shows up
 * here. The backslash test instead builds its expectation from calculate and a plain escaper,
 * because it runs through many combinations.
 */
#include "batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "line_answer.h"

namespace korvelin::batch {
namespace {

struct LineCase {
    std::string line;
    std::string answer;
};

// The doubled backslash puts two characters in the answer, a backslash and an r: the carriage
// return inside the message is escaped, so it cannot pass for part of a line ending.
const std::string innerLarger =
    "inner-larger-than-outer\tПроверьте введенные данные!\\rНаружный диаметр не может быть "
    "меньше внутреннего!!!";
const std::string conversionFailure = "conversion-failure\tОшибка в данных! Введите число!";

void expectAnswers(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        // The label is cut to 40 bytes because one case is a line of 100000 TABs, which would
        // swamp a failure report.
        SCOPED_TRACE(testing::PrintToString(c.line.substr(0, 40)));
        EXPECT_EQ(answerTo(c.line, DecimalSeparator{}), c.answer);
    }
}

TEST(BatchLine, EachOutcomeHasItsKindAndText) {
    // The masses agree with pi taken as 3.14: 3.14 / 4 * (57² - 3²) * 1000 * 7.85 / 1e6 = 19.966,
    // where a fuller pi would give 19.976. Earlier checks win over later fields: -10 is refused
    // although the rest is empty, and 12 inside 10 although the density is no number. Blanks
    // around 12.5 are accepted and echoed, hence the double spaces. 1e160 converts, but its square
    // is beyond a double.
    const std::vector<LineCase> cases = {
        {"57\t3\t1000\t7.85", "result\tТруба 57x3 L=1000 мм Масса 19.966 кг"},
        {"100\t90\t6000\t7.85", "result\tТруба 100x90 L=6000 мм Масса 70.25 кг"},
        {"50\t0\t1000\t7.85", "result\tМасса круга 50 - 15.406 кг"},
        {" 12.5 \t0\t1000\t7.85", "result\tМасса круга  12.5  - 0.963 кг"},
        {"-10\t\t\t", "negative-outer-diameter\tДиаметр на может быть отрицательным!"},
        {"10\t12\t1\tnot a number", innerLarger},
        {"\t1\t1\t1", conversionFailure},
        {"57\t3\t1000\t7,85", conversionFailure},
        {"1e160\t0\t1\t1", "overflow\tFloating point overflow"},
    };
    expectAnswers(cases);
}

TEST(BatchLine, OnlyOneCarriageReturnAtTheEndBelongsToTheLineEnding) {
    // One carriage return goes with the line ending. A second stays in the density field and
    // spoils its conversion, as one inside the line does, while a lone one leaves an empty line.
    const std::vector<LineCase> cases = {
        {"57\t3\t1000\t7.85\r", "result\tТруба 57x3 L=1000 мм Масса 19.966 кг"},
        {"57\t3\t1000\t7.85\r\r", conversionFailure},
        {"57\t3\r\t1000\t7.85", conversionFailure},
        {"\r", "bad-line\tempty line; expected 4 fields separated by TABs"},
    };
    expectAnswers(cases);
}

TEST(BatchLine, BadLineSaysHowManyFieldsItFound) {
    // The number of fields is the number of TABs plus one, so a trailing TAB opens an empty fifth
    // field and 100000 TABs make 100001 fields. No characters and no TABs have wordings of their
    // own.
    const std::vector<LineCase> cases = {
        {"", "bad-line\tempty line; expected 4 fields separated by TABs"},
        {"57 3 1000 7.85", "bad-line\tno TAB found; expected 4 fields separated by TABs"},
        {"57;3;1000;7.85", "bad-line\tno TAB found; expected 4 fields separated by TABs"},
        {"57\t3\t1000", "bad-line\tfound 3 fields; expected 4 fields separated by TABs"},
        {"57\t3\t1000\t7.85\t", "bad-line\tfound 5 fields; expected 4 fields separated by TABs"},
        {std::string(100000, '\t'),
         "bad-line\tfound 100001 fields; expected 4 fields separated by TABs"},
    };
    expectAnswers(cases);
}

TEST(BatchLine, SeparatorOfAnyCharacterIsEscapedWhenItMustBe) {
    const auto backslash = DecimalSeparator::fromUtf8("\\");
    ASSERT_TRUE(backslash);
    // The separator is echoed in the mass as 19\966 and then escaped, so the answer holds two
    // backslashes, written as four in the literal.
    EXPECT_EQ(answerTo("57\t3\t1000\t7\\85", *backslash),
              "result\tТруба 57x3 L=1000 мм Масса 19\\\\966 кг");

    const auto arabic = DecimalSeparator::fromUtf8("٫");
    ASSERT_TRUE(arabic);
    EXPECT_EQ(answerTo("57\t3\t1000\t7٫85", *arabic),
              "result\tТруба 57x3 L=1000 мм Масса 19٫966 кг");
    // A chosen separator replaces the point instead of joining it.
    EXPECT_EQ(answerTo("57\t3\t1000\t7.85", *arabic), conversionFailure);
}

// Every character that needs it escaped, one at a time: the answer the batch must give.
std::string escapedOneByOne(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Backslashes are doubled so that a backslash followed by an r in the text stays distinct
        // from an escaped carriage return.
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The batch looks for escapes many bytes at a time: a backslash is escaped wherever it falls,
// the last bytes of a line among the places.
TEST(BatchLine, ABackslashIsEscapedWhereverItFalls) {
    const auto backslash = DecimalSeparator::fromUtf8("\\");
    ASSERT_TRUE(backslash);
    // Each added zero moves the first backslash one byte on, from 5\5 to 50000000\5, through eight
    // neighbouring offsets. Lengths and densities vary the digits of the mass and with them the
    // end of the line, 128 lines in total.
    for (std::size_t digits = 0; digits < 8; ++digits) {
        for (const std::string length : {"1", "10", "100", "1000"}) {
            for (const std::string density : {"7\\85", "7", "1\\5", "2\\25"}) {
                const std::string outer = "5" + std::string(digits, '0') + "\\5";
                const std::string line = outer + "\t0\t" + length + "\t" + density;
                SCOPED_TRACE(line);
                // calculate gives the text before escaping. Passing it through the byte-by-byte
                // escaper gives an expectation that doesn't depend on the batch's own search for
                // escapes.
                const CalcOutcome outcome = calculate({outer, "0", length, density}, *backslash);
                ASSERT_TRUE(outcome.isResult());
                EXPECT_EQ(answerTo(line, *backslash), "result\t" + escapedOneByOne(outcome.text));
            }
        }
    }
}

std::string streamed(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns a string.
    EXPECT_EQ(processStream(in, out, DecimalSeparator{}), StreamStatus::Completed);
    return out.str();
}

// A line feed ends a line and does not open another: two of them give two empty lines, and empty
// input gives no answer. A last line without its line feed is still answered.
TEST(BatchStream, OneAnswerPerLineWhateverTheLineEnding) {
    const std::string pipe = "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\n";
    const std::string bar = "result\tМасса круга 50 - 15.406 кг\n";
    const std::string empty = "bad-line\tempty line; expected 4 fields separated by TABs\n";
    EXPECT_EQ(streamed(""), "");
    EXPECT_EQ(streamed("57\t3\t1000\t7.85\n"), pipe);
    EXPECT_EQ(streamed("57\t3\t1000\t7.85"), pipe);
    EXPECT_EQ(streamed("57\t3\t1000\t7.85\r\n50\t0\t1000\t7.85\r\n"), pipe + bar);
    EXPECT_EQ(streamed("57\t3\t1000\t7.85\n50\t0\t1000\t7.85"), pipe + bar);
    EXPECT_EQ(streamed("\n\n"), empty + empty);
    EXPECT_EQ(streamed("\n57\t3\t1000\t7.85\n"), empty + pipe);
}

// A source that fails after handing out its text, as a disk or pipe can.
class FailingSource : public std::streambuf {
  public:
    explicit FailingSource(std::string text) : text_(std::move(text)) {
        // The whole text is the get area from the start, so underflow runs only once the last byte
        // has been taken. The pointers lead into text_, which must not change afterwards.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    // An istream's own input functions catch an exception from the buffer and set badbit, which
    // tells a failed read from a plain end of input.
    int_type underflow() override { throw std::runtime_error("read failed"); }

  private:
    std::string text_;
};

// A sink that takes nothing, as a full disk does.
class FullSink : public std::streambuf {
  protected:
    // There is no put area, so the inherited xsputn also ends up here, and returning eof reports
    // that nothing was written.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(BatchStream, ReportsFailedReadAndWrite) {
    FailingSource source("57\t3\t1000\t7.85\n57\t3");
    std::istream failingIn(&source);
    std::ostringstream out;
    EXPECT_EQ(processStream(failingIn, out, DecimalSeparator{}), StreamStatus::ReadFailed);
    // The line completed before the failure is answered, but the cut "57\t3" is not: only a real
    // end of input may complete a line that has no line feed.
    EXPECT_EQ(out.str(), "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\n");

    std::istringstream in("57\t3\t1000\t7.85\n");
    FullSink sink;
    std::ostream fullOut(&sink);
    EXPECT_EQ(processStream(in, fullOut, DecimalSeparator{}), StreamStatus::WriteFailed);
}

}  // namespace
}  // namespace korvelin::batch
