#include "batch_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch.h"
#include "line_answer.h"

namespace korvelin::batch {
namespace {

const DecimalSeparator arabic = *DecimalSeparator::fromUtf8("٫");  // two bytes, D9 AB

// CR LF and LF endings, an empty line, multi-byte characters in the separator, in an echoed
// field and in a refused one, invalid UTF-8 (a lone continuation byte, a cut sequence, 0xFF),
// a bad line, and a last line without its line feed.
const std::string mixedInput =
    "57\t3\t1000\t7٫85\r\n"
    "50\t0\t1000\t7٫85\n"
    "\r\n"
    "\n"
    " 12٫5 \t0\t1000\t7٫85\r\n"
    "57\t3\tдлина\t7٫85\n"
    "57\t3\t1000\t7\xD9\n"
    "\x80\t0\t1\t1\r\n"
    "\xFF\xFE\t0\t1\t1\n"
    "10\t12\t1\t1\r\n"
    "57;3;1000;7٫85\n"
    "1e160\t0\t1\t1\n"
    "100\t90\t6000\t7٫85";

// The answers as the line rule gives them, line by line: what the whole input at once gives.
std::string lineByLine(std::string_view input, DecimalSeparator separator) {
    std::string answers;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        answers += answerTo(input.substr(0, end), separator) + "\n";
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return answers;
}

std::string fedInChunks(const std::vector<std::string>& chunks, DecimalSeparator separator) {
    BatchStream stream(separator);
    std::string out;
    for (const std::string& chunk : chunks) {
        stream.feed(chunk, out);
    }
    stream.finish(out);
    return out;
}

// The answers to the lines completed so far, and no more, after each chunk.
TEST(BatchChunks, AnswersEachLineOnceTheChunkThatEndsItArrives) {
    BatchStream stream(DecimalSeparator{});
    std::string out;
    stream.feed("57\t3\t10", out);
    EXPECT_EQ(out, "");
    stream.feed("00\t7.85\n50\t0", out);
    EXPECT_EQ(out, "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\n");
    out.clear();
    stream.feed("\t1000\t7.85", out);
    EXPECT_EQ(out, "");
    stream.finish(out);
    EXPECT_EQ(out, "result\tМасса круга 50 - 15.406 кг\n");
    out.clear();
    stream.finish(out);
    EXPECT_EQ(out, "");
}

struct ChunkCase {
    const char* name;
    std::vector<std::string> chunks;
};

TEST(BatchChunks, ASplitLineEndingOrCharacterIsPartOfTheLine) {
    const std::vector<ChunkCase> cases = {
        {.name = "CR LF split", .chunks = {"57\t3\t1000\t7٫85\r", "\n"}},
        {.name = "CR LF split, next line behind", .chunks = {"10\t12\t1\t1\r", "\n50\t0\t1\t1"}},
        {.name = "separator split",
         .chunks = {"57\t3\t1000\t7\xD9",
                    "\xAB"
                    "85\n"}},
        {.name = "Cyrillic split", .chunks = {"57\t3\tдл\xD0", "\xB8на\t7٫85\n"}},
        {.name = "invalid byte then the rest", .chunks = {"57\t3\t1000\t7\xD9", "\n"}},
        {.name = "lone carriage return at the end", .chunks = {"57\t3\t1000\t7٫85\r"}},
        {.name = "empty chunks", .chunks = {"", "57\t3\t1000\t7٫85", "", "\n", ""}},
        {.name = "a last line of one byte", .chunks = {"57\t3\t1000\t7٫85\n", "x"}},
        {.name = "empty lines only", .chunks = {"\n", "\r", "\n\n"}},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whole;
        for (const std::string& chunk : c.chunks) {
            whole += chunk;
        }
        EXPECT_EQ(fedInChunks(c.chunks, arabic), lineByLine(whole, arabic));
    }
}

TEST(BatchChunks, EverySplitPositionGivesTheSameBytes) {
    const std::string expected = lineByLine(mixedInput, arabic);
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 13);
    for (std::size_t at = 0; at <= mixedInput.size(); ++at) {
        SCOPED_TRACE(at);
        ASSERT_EQ(fedInChunks({mixedInput.substr(0, at), mixedInput.substr(at)}, arabic), expected);
    }
}

TEST(BatchChunks, RandomChunkSizesGiveTheSameBytes) {
    const std::string expected = lineByLine(mixedInput, arabic);
    std::mt19937 random(20261225);
    for (const std::size_t largest : {1, 3, 8, 40}) {
        for (int round = 0; round < 50; ++round) {
            std::uniform_int_distribution<std::size_t> size(0, largest);
            std::vector<std::string> chunks;
            for (std::size_t at = 0; at < mixedInput.size();) {
                const std::size_t n = std::min(size(random), mixedInput.size() - at);
                chunks.push_back(mixedInput.substr(at, n));
                at += n;
            }
            SCOPED_TRACE(testing::PrintToString(chunks));
            ASSERT_EQ(fedInChunks(chunks, arabic), expected);
        }
    }
}

// A source that hands out at most `piece` bytes at a time and reports nothing more ready, as a
// pipe or libc++'s unbuffered standard input does.
class TrickleSource : public std::streambuf {
  public:
    TrickleSource(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

  protected:
    int_type underflow() override {
        if (at_ == text_.size()) {
            return traits_type::eof();
        }
        const std::size_t n = std::min(piece_, text_.size() - at_);
        setg(text_.data() + at_, text_.data() + at_, text_.data() + at_ + n);
        at_ += n;
        return traits_type::to_int_type(text_[at_ - n]);
    }

  private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

TEST(BatchChunks, TheCompanionsStreamGivesTheSameBytesFromAnySource) {
    const std::string expected = lineByLine(mixedInput, arabic);
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{1000}}) {
        SCOPED_TRACE(piece);
        TrickleSource source(mixedInput, piece);
        std::istream in(&source);
        std::ostringstream out;
        EXPECT_EQ(processStream(in, out, arabic), StreamStatus::Completed);
        EXPECT_EQ(out.str(), expected);
    }
}

}  // namespace
}  // namespace korvelin::batch
