// The batch on several threads against the batch on one: the same bytes however the input is
// cut and however it arrives, the answers flushed as the input pauses, and the failures of
// reading and writing reported as one thread reports them.
#include "parallel_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli.h"

namespace korvelin::batch {
namespace {

const DecimalSeparator arabic = *DecimalSeparator::fromUtf8("٫");  // two bytes, D9 AB
const std::vector<unsigned> workerCounts = {1, 2, 3, 8};
const std::size_t defaultChunk = ThreadedBatch{}.chunkBytes;

// CR LF and LF endings, a refusal, empty and bad lines, a two-byte separator and Cyrillic
// letters to cut inside, a cut UTF-8 sequence and a stray carriage return, and a last line
// without its line feed.
const std::string smallInput =
    "57\t3\t1000\t7٫85\r\n"
    "10\t12\t1\t1\n"
    "\n"
    "57;3;1000\r\n"
    "50\t0\tдлина\t7٫85\n"
    "\xD9\t0\t1\t1\r\r\n"
    "1e160\t0\t1\t1\n"
    "100\t90\t6000\t7٫85";

// A source that hands out its pieces one at a time and has nothing more ready between them,
// as a pipe does; then ends, or fails as a disk can.
class PieceSource : public std::streambuf {
  public:
    explicit PieceSource(std::vector<std::string> pieces, bool failAtEnd = false)
        : pieces_(std::move(pieces)), failAtEnd_(failAtEnd) {}

  protected:
    int_type underflow() override {
        while (next_ < pieces_.size() && pieces_[next_].empty()) {
            ++next_;
        }
        if (next_ == pieces_.size()) {
            if (failAtEnd_) {
                throw std::runtime_error("read failed");
            }
            return traits_type::eof();
        }
        std::string& piece = pieces_[next_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    bool failAtEnd_;
};

std::vector<std::string> piecesOf(const std::string& text, std::size_t largest,
                                  std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> size(1, largest);
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = std::min(size(random), text.size() - at);
        pieces.push_back(text.substr(at, n));
        at += n;
    }
    return pieces;
}

struct Outcome {
    StreamStatus status;
    std::string out;
};

Outcome oneThread(std::vector<std::string> pieces, bool failAtEnd = false) {
    PieceSource source(std::move(pieces), failAtEnd);
    std::istream in(&source);
    std::ostringstream out;
    const StreamStatus status = processStream(in, out, arabic);
    return {status, out.str()};
}

Outcome onThreads(std::vector<std::string> pieces, const ThreadedBatch& settings,
                  bool failAtEnd = false) {
    PieceSource source(std::move(pieces), failAtEnd);
    std::istream in(&source);
    std::ostringstream out;
    const StreamStatus status = processStreamOnThreads(in, out, arabic, settings);
    EXPECT_EQ(in.bad(), status == StreamStatus::ReadFailed);
    return {status, out.str()};
}

void expectSameAsOneThread(const Outcome& threaded, const Outcome& reference) {
    ASSERT_EQ(threaded.status, reference.status);
    ASSERT_EQ(threaded.out, reference.out);
}

class ThreadedBatch : public testing::Test {};

// Chunks of one byte end at every line feed; the two pieces put the gap in the arrival at
// every byte, inside CR LF and inside a character among them.
TEST_F(ThreadedBatch, EveryCutOfTheInputGivesTheBytesOfOneThread) {
    const Outcome reference = oneThread({smallInput});
    ASSERT_EQ(std::count(reference.out.begin(), reference.out.end(), '\n'), 8);
    for (const unsigned workers : workerCounts) {
        for (const std::size_t chunkBytes :
             {std::size_t{1}, std::size_t{7}, std::size_t{40}, defaultChunk}) {
            for (std::size_t at = 0; at <= smallInput.size(); ++at) {
                SCOPED_TRACE(testing::Message() << workers << " workers, chunks of " << chunkBytes
                                                << ", gap at " << at);
                expectSameAsOneThread(onThreads({smallInput.substr(0, at), smallInput.substr(at)},
                                                {.workers = workers, .chunkBytes = chunkBytes}),
                                      reference);
            }
        }
    }
}

// Many more chunks than are in flight at once, of lines of every length, some longer than a
// chunk, arriving in pieces of every size.
std::string manyLines() {
    std::mt19937 random(20270102);
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        const std::size_t from = random() % smallInput.size();
        const std::size_t lineStart = smallInput.rfind('\n', from);
        const std::size_t start = lineStart == std::string::npos ? 0 : lineStart + 1;
        const std::size_t end = std::min(smallInput.find('\n', from), smallInput.size());
        text += smallInput.substr(start, end - start);
        if (i % 97 == 0) {
            text += std::string(random() % 5000, '7');
        }
        text += '\n';
    }
    return text;
}

TEST_F(ThreadedBatch, ChunksOfEverySizeAndPiecesOfEverySizeGiveTheBytesOfOneThread) {
    const std::string input = manyLines();
    const Outcome reference = oneThread({input});
    std::mt19937 random(20270103);
    for (const unsigned workers : workerCounts) {
        for (const std::size_t chunkBytes :
             {std::size_t{1}, std::size_t{100}, std::size_t{4096}, defaultChunk}) {
            for (const std::size_t largestPiece : {std::size_t{50}, std::size_t{70000}}) {
                SCOPED_TRACE(testing::Message() << workers << " workers, chunks of " << chunkBytes
                                                << ", pieces up to " << largestPiece);
                expectSameAsOneThread(onThreads(piecesOf(input, largestPiece, random),
                                                {.workers = workers, .chunkBytes = chunkBytes}),
                                      reference);
            }
        }
    }
}

TEST_F(ThreadedBatch, ALineLongerThanAChunkIsAnsweredWhole) {
    const std::string longField(3 * defaultChunk, '5');
    const std::string input = "57\t3\t1000\t7٫85\n" + longField + "\t0\t1\t1\n57\t3\t" + longField +
                              "\t7٫85\r\n" + longField + "\n50\t0\t1000\t7٫85";
    const Outcome reference = oneThread({input});
    std::mt19937 random(20270104);
    for (const unsigned workers : workerCounts) {
        SCOPED_TRACE(workers);
        expectSameAsOneThread(onThreads(piecesOf(input, 1 << 16, random), {.workers = workers}),
                              reference);
    }
}

// The failure comes after a line feed, inside a line, between CR and LF, or before anything.
TEST_F(ThreadedBatch, AReadFailureWritesTheAnswerOfEveryWholeLineBeforeIt) {
    const std::string input = manyLines();
    for (const std::size_t failAt : {input.find('\n', 1000) + 1, std::size_t{2500},
                                     input.find("\r\n", 2000) + 1, std::size_t{0}}) {
        const std::string before = input.substr(0, failAt);
        const Outcome reference = oneThread({before}, true);
        ASSERT_EQ(reference.status, StreamStatus::ReadFailed);
        std::mt19937 random(20270105);
        for (const unsigned workers : workerCounts) {
            for (const std::size_t chunkBytes : {std::size_t{1}, std::size_t{64}, defaultChunk}) {
                SCOPED_TRACE(testing::Message() << "failure at " << failAt << ", " << workers
                                                << " workers, chunks of " << chunkBytes);
                expectSameAsOneThread(
                    onThreads(piecesOf(before, 300, random),
                              {.workers = workers, .chunkBytes = chunkBytes}, true),
                    reference);
            }
        }
    }
}

// A system that gives the threads asked of it but those whose numbers, from 0, it refuses.
ThreadStarter refusing(std::function<bool(unsigned)> refuses) {
    auto started = std::make_shared<unsigned>(0);
    return [started, refuses](std::function<void()> work) {
        if (refuses((*started)++)) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "thread refused");
        }
        return std::thread(std::move(work));
    };
}

// Whatever threads the system refuses, the workers' or the reading's, the batch goes on with
// those it gives, or on the calling thread alone.
TEST_F(ThreadedBatch, ThreadsTheSystemRefusesChangeNoByte) {
    const std::string input = manyLines();
    for (const bool failAtEnd : {false, true}) {
        const Outcome reference = oneThread({input}, failAtEnd);
        for (const unsigned workers : {1u, 3u}) {
            for (unsigned n = 0; n <= workers; ++n) {
                const std::vector<std::pair<std::string, ThreadStarter>> systems = {
                    {"from thread " + std::to_string(n) + " on",
                     refusing([n](unsigned i) { return i >= n; })},
                    {"thread " + std::to_string(n) + " alone",
                     refusing([n](unsigned i) { return i == n; })},
                };
                for (const auto& [refused, starter] : systems) {
                    SCOPED_TRACE(testing::Message() << workers << " workers, refused " << refused
                                                    << (failAtEnd ? ", read failure" : ""));
                    std::mt19937 random(20270106);
                    expectSameAsOneThread(
                        onThreads(piecesOf(input, 300, random),
                                  {.workers = workers, .chunkBytes = 100, .startThread = starter},
                                  failAtEnd),
                        reference);
                }
            }
        }
    }
}

// Lines without end, every one ready, as from a fast producer; the end only comes when a batch
// that goes on reading has been given far more than it should.
class EndlessSource : public std::streambuf {
  public:
    explicit EndlessSource(std::string cycle) : cycle_(std::move(cycle)) {}
    std::size_t handedOut() const { return handedOut_; }
    static constexpr std::size_t farTooMuch = std::size_t{64} << 20;

  protected:
    int_type underflow() override {
        if (handedOut_ >= farTooMuch) {
            return traits_type::eof();
        }
        handedOut_ += cycle_.size();
        setg(cycle_.data(), cycle_.data(), cycle_.data() + cycle_.size());
        return traits_type::to_int_type(cycle_[0]);
    }
    std::streamsize showmanyc() override { return static_cast<std::streamsize>(cycle_.size()); }

  private:
    std::string cycle_;
    std::size_t handedOut_ = 0;
};

// A sink that takes `room` bytes and then nothing, as a full disk or a closed pipe.
class FillingSink : public std::streambuf {
  public:
    explicit FillingSink(std::size_t room) : room_(room) {}
    const std::string& taken() const { return taken_; }

  protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const std::size_t n = std::min(static_cast<std::size_t>(count), room_ - taken_.size());
        taken_.append(text, n);
        return static_cast<std::streamsize>(n);
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char one = traits_type::to_char_type(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }

  private:
    std::size_t room_;
    std::string taken_;
};

TEST_F(ThreadedBatch, AWriteFailureStopsTheReadingWithEveryAnswerBeforeItWritten) {
    const std::string cycle = manyLines();
    std::string finite;
    while (finite.size() < (std::size_t{4} << 20)) {
        finite += cycle;
    }
    const std::string answers = oneThread({finite}).out;
    for (const std::size_t room :
         {std::size_t{0}, std::size_t{1}, std::size_t{100000}, std::size_t{3} << 20}) {
        for (const unsigned workers : workerCounts) {
            for (const std::size_t chunkBytes : {std::size_t{512}, defaultChunk}) {
                SCOPED_TRACE(testing::Message() << room << " bytes of room, " << workers
                                                << " workers, chunks of " << chunkBytes);
                EndlessSource source(cycle);
                std::istream in(&source);
                FillingSink sink(room);
                std::ostream out(&sink);
                EXPECT_EQ(processStreamOnThreads(in, out, arabic,
                                                 {.workers = workers, .chunkBytes = chunkBytes}),
                          StreamStatus::WriteFailed);
                EXPECT_EQ(sink.taken(), answers.substr(0, room));
                // A bounded number of chunks past the failure, not the endless input.
                EXPECT_LT(source.handedOut(), room + (std::size_t{16} << 20));
            }
        }
    }
}

// Both ends of a program that sends a line and waits for its answer: the batch reads what the
// test has sent, waiting while there is nothing, and the test sees what has been flushed.
class Conversation : public std::streambuf {
  public:
    void send(const std::string& text) {
        std::lock_guard lock(mutex_);
        toSend_ += text;
        changed_.notify_all();
    }
    void close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    // Whether `answers` were flushed before the guard time (which only keeps a broken batch
    // from hanging the test) ran out.
    bool flushedSoon(const std::string& answers) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30),
                                 [&] { return flushed_ == answers; });
    }

  protected:
    int_type underflow() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || !toSend_.empty(); });
        if (toSend_.empty()) {
            return traits_type::eof();
        }
        reading_.swap(toSend_);
        toSend_.clear();
        setg(reading_.data(), reading_.data(), reading_.data() + reading_.size());
        return traits_type::to_int_type(reading_[0]);
    }
    // No put area: every write comes here.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        std::lock_guard lock(mutex_);
        written_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override {
        std::lock_guard lock(mutex_);
        flushed_ = written_;
        changed_.notify_all();
        return 0;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string toSend_;
    std::string reading_;  // the batch's alone, between its reads
    std::string written_;
    std::string flushed_;
    bool closed_ = false;
};

TEST_F(ThreadedBatch, EachAnswerIsFlushedBeforeTheNextLineIsSent) {
    if (!batchThreadsAvailable()) {
        GTEST_SKIP() << "no threads in this build: the batch runs on the caller's alone";
    }
    const std::string pipe = "result\tТруба 57x3 L=1000 мм Масса 19٫966 кг\n";
    const std::string bar = "result\tМасса круга 50 - 15٫406 кг\n";
    for (const unsigned workers : workerCounts) {
        for (const std::size_t chunkBytes : {std::size_t{1}, defaultChunk}) {
            SCOPED_TRACE(testing::Message() << workers << " workers, chunks of " << chunkBytes);
            Conversation conversation;
            std::istream in(&conversation);
            std::ostream out(&conversation);
            StreamStatus status = StreamStatus::ReadFailed;
            std::thread batch([&] {
                status = processStreamOnThreads(in, out, arabic,
                                                {.workers = workers, .chunkBytes = chunkBytes});
            });
            conversation.send("57\t3\t1000\t7٫85\n50\t0");
            EXPECT_TRUE(conversation.flushedSoon(pipe));
            conversation.send("\t1000\t7٫85\n");
            EXPECT_TRUE(conversation.flushedSoon(pipe + bar));
            conversation.close();
            batch.join();
            EXPECT_EQ(status, StreamStatus::Completed);
        }
    }
}

// The program's statuses and messages for a failure in the middle, with one thread or more.
TEST_F(ThreadedBatch, TheProgramReportsFailuresAsWithOneThread) {
    const std::string lines = "57\t3\t1000\t7.85\n50\t0\t1000\t7.85\n";
    const std::string answers =
        "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\nresult\tМасса круга 50 - 15.406 кг\n";
    const std::string cannotRead = "korvelin-mass: cannot read standard input\n";
    const std::string cannotWrite = "korvelin-mass: cannot write to standard output\n";
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--batch", "--jobs", "1"},
          {"--batch", "--jobs=3", "--separator", "."},
          {"--batch"},
          {"--jobs", "0", "--batch"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        PieceSource failing({lines, "57\t3"}, true);
        std::istream failingIn(&failing);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::run(arguments, failingIn, out, err, {.processors = 4}),
                  cli::exit_code::inputOutput);
        EXPECT_EQ(out.str(), answers);
        EXPECT_EQ(err.str(), cannotRead);

        std::istringstream in(lines);
        FillingSink sink(20);
        std::ostream full(&sink);
        std::ostringstream fullErr;
        EXPECT_EQ(cli::run(arguments, in, full, fullErr, {.processors = 4}),
                  cli::exit_code::inputOutput);
        EXPECT_EQ(sink.taken(), answers.substr(0, 20));
        EXPECT_EQ(fullErr.str(), cannotWrite);
    }
}

}  // namespace
}  // namespace korvelin::batch
