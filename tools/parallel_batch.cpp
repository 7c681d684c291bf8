#include "parallel_batch.h"

#include <version>

// WebAssembly without its threads option has no threads to start, and a library without
// std::jthread is one this program was not written for.
#if defined(__cpp_lib_jthread) && (!defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__))
#define KORVELIN_BATCH_THREADS 1
#else
#define KORVELIN_BATCH_THREADS 0
#endif

#if KORVELIN_BATCH_THREADS
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "batch_stream.h"
#endif

namespace korvelin::batch {

std::thread startSystemThread(std::function<void()> work) {
    return std::thread(std::move(work));
}

#if KORVELIN_BATCH_THREADS

namespace {

// A chunk's answers are at most 56 bytes a line beyond its echoed text: a chunk of empty
// lines would otherwise hold 56 times its size in answers.
constexpr std::size_t kChunkBytesPerLine = 32;

struct Chunk {
    std::string input;        // whole lines; only the last line of the input may lack its feed
    std::string answers;      // one line each, with its line feed
    bool flushAfter = false;  // the input had nothing more ready after these lines
    bool last = false;        // nothing follows in the input
    bool answered = false;
};

// The chunks in flight, in input order: the reader fills chunk number `filled_`, the workers
// answer from `taken_` on, and the writer writes `written_`. The counts only grow; chunk n
// lives in slot n modulo the number of slots, which bounds the memory.
class ChunkRing {
  public:
    ChunkRing(std::size_t slots, std::size_t chunkBytes)
        : chunks_(slots), chunkBytes_(chunkBytes), heldBytesLimit_(slots * chunkBytes) {}

    // The next chunk to fill, once one is free and the chunks held are not too large (a line
    // longer than a chunk makes a larger one); null when the writer has stopped.
    Chunk* toFill() {
        std::unique_lock lock(mutex_);
        slotFree_.wait(lock, [&] {
            const std::uint64_t held = filled_ - written_;
            return stopped_ || held == 0 || (held < chunks_.size() && heldBytes_ < heldBytesLimit_);
        });
        return stopped_ ? nullptr : &slot(filled_);
    }

    void filled() {
        std::lock_guard lock(mutex_);
        Chunk& chunk = slot(filled_);
        heldBytes_ += chunk.input.size();
        ++filled_;
        readingEnded_ = chunk.last;
        if (chunk.last) {
            work_.notify_all();
        } else {
            work_.notify_one();
        }
    }

    // The next chunk to answer; null when no more will come.
    Chunk* toAnswer() {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stopped_ || readingEnded_ || taken_ < filled_; });
        if (stopped_ || taken_ == filled_) {
            return nullptr;
        }
        return &slot(taken_++);
    }

    void answered(Chunk& chunk) {
        std::lock_guard lock(mutex_);
        chunk.answered = true;
        answerReady_.notify_one();
    }

    // The next chunk in input order once it is answered; null after the last or a failure.
    const Chunk* toWrite() {
        std::unique_lock lock(mutex_);
        answerReady_.wait(lock, [&] {
            return stopped_ || allWritten_ || (written_ < filled_ && slot(written_).answered);
        });
        return stopped_ || allWritten_ ? nullptr : &slot(written_);
    }

    // A failed write stops every thread: nothing after it is read, answered or written.
    void written(bool succeeded) {
        std::lock_guard lock(mutex_);
        Chunk& chunk = slot(written_);
        if (!succeeded) {
            (chunk.last ? writeFailedAtLast_ : writeFailedBeforeLast_) = true;
            stopLocked();
            return;
        }
        allWritten_ = chunk.last;
        heldBytes_ -= chunk.input.size();
        release(chunk);
        ++written_;
        slotFree_.notify_one();
    }

    // Whether a failed write stopped the batch before the input's last chunk was written.
    bool stoppedBeforeLast() {
        std::lock_guard lock(mutex_);
        return writeFailedBeforeLast_;
    }

    // Ends every wait, for a start that failed or a reader that threw.
    void abandon() {
        std::lock_guard lock(mutex_);
        stopLocked();
    }

    // As processStream orders them: a write that failed before the end of the input, then
    // the reading, then the last write (which a failed read's answers need not reach).
    StreamStatus status(bool readFailed) {
        std::lock_guard lock(mutex_);
        if (writeFailedBeforeLast_) {
            return StreamStatus::WriteFailed;
        }
        if (readFailed) {
            return StreamStatus::ReadFailed;
        }
        return writeFailedAtLast_ ? StreamStatus::WriteFailed : StreamStatus::Completed;
    }

  private:
    Chunk& slot(std::uint64_t number) { return chunks_[number % chunks_.size()]; }

    void stopLocked() {
        stopped_ = true;
        slotFree_.notify_all();
        work_.notify_all();
        answerReady_.notify_all();
    }

    // Empties the chunk for its next use; the buffers a long line made large are given back.
    void release(Chunk& chunk) const {
        chunk.input.clear();
        chunk.answers.clear();
        if (chunk.input.capacity() > 2 * chunkBytes_) {
            std::string().swap(chunk.input);
        }
        if (chunk.answers.capacity() > 8 * chunkBytes_) {
            std::string().swap(chunk.answers);
        }
        chunk.answered = false;
        chunk.flushAfter = false;
    }

    std::mutex mutex_;
    std::condition_variable slotFree_;
    std::condition_variable work_;
    std::condition_variable answerReady_;
    std::vector<Chunk> chunks_;
    const std::size_t chunkBytes_;
    const std::size_t heldBytesLimit_;
    std::size_t heldBytes_ = 0;  // input bytes of the chunks filled and not yet written
    std::uint64_t filled_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t written_ = 0;
    bool readingEnded_ = false;
    bool allWritten_ = false;
    bool stopped_ = false;
    bool writeFailedBeforeLast_ = false;
    bool writeFailedAtLast_ = false;
};

// Appends at most `room` of the bytes ready; 0 at the end of the input.
std::size_t readInto(std::streambuf& source, std::string& text, std::size_t room) {
    const std::size_t wanted = std::min(bytesReady(source), room);
    const std::size_t start = text.size();
    text.resize(start + wanted);
    const std::streamsize got =
        wanted == 0 ? 0 : source.sgetn(text.data() + start, static_cast<std::streamsize>(wanted));
    text.resize(start + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    return text.size() - start;
}

// Where a chunk of `text` ends: after its last line feed, or after `maxLines` lines if it
// holds more; 0 when it holds no whole line. No line feed stands before `from`, so that a
// line growing read by read is searched once.
std::size_t chunkEnd(std::string_view text, std::size_t maxLines, std::size_t from) {
    std::size_t end = 0;
    for (std::size_t lines = 0; lines < maxLines; ++lines) {
        const std::size_t feed = text.find('\n', from);
        if (feed == std::string_view::npos) {
            break;
        }
        end = feed + 1;
        from = end;
    }
    return end;
}

// Runs on the calling thread: fills chunk after chunk until the input ends, fails, or the
// writer stops. A chunk is cut at a line feed when it is full or the input has nothing more
// ready; the line it leaves open starts the next one.
class ChunkReader {
  public:
    ChunkReader(std::streambuf& source, ChunkRing& ring, std::size_t chunkBytes)
        : source_(source),
          ring_(ring),
          chunkBytes_(chunkBytes),
          maxLines_(std::max<std::size_t>(1, chunkBytes / kChunkBytesPerLine)) {}

    // Whether the reading failed.
    bool readAll() {
        for (;;) {
            Chunk* chunk = ring_.toFill();
            if (chunk == nullptr) {
                return false;
            }
            chunk->input.swap(carried_);
            const End end = fill(*chunk);
            chunk->last = end != End::Cut;
            ring_.filled();
            if (end != End::Cut) {
                return end == End::Failed;
            }
        }
    }

  private:
    enum class End { Cut, Input, Failed };

    bool mayCut(const std::string& text) const {
        return nothingMoreReady_ || text.size() >= chunkBytes_;
    }

    End fill(Chunk& chunk) {
        std::string& text = chunk.input;
        for (;;) {
            if (mayCut(text)) {
                // Before waiting for the rest of a line, the answers so far go out: when no
                // whole line is left, the chunk is empty and only asks for the flush.
                const std::size_t end = chunkEnd(text, maxLines_, searchedWithoutFeed_);
                searchedWithoutFeed_ = end == 0 ? text.size() : 0;
                if (end != 0 || (nothingMoreReady_ && unflushed_)) {
                    carried_.assign(text, end);
                    text.resize(end);
                    chunk.flushAfter = nothingMoreReady_;
                    unflushed_ = !chunk.flushAfter;
                    return End::Cut;
                }
            }
            const std::size_t room =
                text.size() < chunkBytes_ ? chunkBytes_ - text.size() : chunkBytes_;
            std::size_t got = 0;
            try {
                got = readInto(source_, text, room);
                nothingMoreReady_ = got == 0 || source_.in_avail() <= 0;
            } catch (...) {
                // The line the failure cut short is not answered, as processStream does.
                const std::size_t lastFeed = text.rfind('\n');
                text.resize(lastFeed == std::string::npos ? 0 : lastFeed + 1);
                chunk.flushAfter = true;
                return End::Failed;
            }
            if (got == 0) {
                chunk.flushAfter = true;
                return End::Input;
            }
        }
    }

    std::streambuf& source_;
    ChunkRing& ring_;
    const std::size_t chunkBytes_;
    const std::size_t maxLines_;
    std::string carried_;  // the start of the next chunk
    bool nothingMoreReady_ = false;
    bool unflushed_ = false;               // a chunk has been filled that no flush has followed yet
    std::size_t searchedWithoutFeed_ = 0;  // bytes of the chunk known to hold no line feed
};

void answerChunks(ChunkRing& ring, DecimalSeparator separator) {
    BatchStream lines(separator);
    while (Chunk* chunk = ring.toAnswer()) {
        lines.feed(chunk->input, chunk->answers);
        lines.finish(chunk->answers);
        ring.answered(*chunk);
    }
}

void writeChunks(ChunkRing& ring, std::ostream& out) {
    while (const Chunk* chunk = ring.toWrite()) {
        out.write(chunk->answers.data(), static_cast<std::streamsize>(chunk->answers.size()));
        if (chunk->flushAfter) {
            out.flush();
        }
        ring.written(static_cast<bool>(out));
    }
}

// What the reading shares with the calling thread. A reading left waiting for input holds it
// for as long as it waits.
struct Reading {
    Reading(std::size_t slots, std::size_t chunkBytes) : ring(slots, chunkBytes) {}

    ChunkRing ring;
    bool failed = false;
    std::exception_ptr error;  // what escaped the reading, for the calling thread to rethrow
};

// The threads that answer and the one that reads, stopped and joined when this ends; only
// the reading can be left to go on alone.
class BatchThreads {
  public:
    BatchThreads(std::shared_ptr<Reading> reading, const ThreadStarter& start)
        : reading_(std::move(reading)), start_(start) {}
    ~BatchThreads() {
        reading_->ring.abandon();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }
    BatchThreads(const BatchThreads&) = delete;
    BatchThreads& operator=(const BatchThreads&) = delete;

    // As many workers as the system gives, up to `count`: the work goes on with those.
    unsigned startWorkers(unsigned count, DecimalSeparator separator) {
        ChunkRing& ring = reading_->ring;
        try {
            while (workers_.size() < count) {
                workers_.push_back(start_([&ring, separator] { answerChunks(ring, separator); }));
            }
        } catch (const std::system_error&) {
        }
        return static_cast<unsigned>(workers_.size());
    }

    // Whether the system gave the reading a thread.
    bool startReading(std::streambuf& source, std::size_t chunkBytes) {
        try {
            reader_ = start_([reading = reading_, &source, chunkBytes] {
                try {
                    reading->failed = ChunkReader(source, reading->ring, chunkBytes).readAll();
                } catch (...) {
                    reading->error = std::current_exception();
                    reading->ring.abandon();
                }
            });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // Whether the reading failed, once it has ended.
    bool readingFailed() {
        reader_.join();
        if (reading_->error) {
            std::rethrow_exception(reading_->error);
        }
        return reading_->failed;
    }

    // For a reading that may wait for input that never comes: nothing waits for it.
    void leaveReading() { reader_.detach(); }

  private:
    std::shared_ptr<Reading> reading_;
    const ThreadStarter& start_;
    std::vector<std::thread> workers_;
    std::thread reader_;
};

}  // namespace

StreamStatus processStreamOnThreads(std::istream& in, std::ostream& out, DecimalSeparator separator,
                                    const ThreadedBatch& settings) {
    std::streambuf* const source = in.rdbuf();
    if (source == nullptr) {
        return StreamStatus::ReadFailed;
    }
    const unsigned workers = std::max(1u, settings.workers);
    const std::size_t chunkBytes = std::max<std::size_t>(1, settings.chunkBytes);
    // Two chunks a worker: one being answered, one answered and waiting for the writer, or
    // read ahead; and one each for the reader and the writer.
    const auto reading = std::make_shared<Reading>(2 * std::size_t{workers} + 2, chunkBytes);
    {
        BatchThreads threads(reading, settings.startThread);
        // The reading starts last: until it does, nothing has been taken from the input, and
        // the calling thread alone can still do all the work.
        if (threads.startWorkers(workers, separator) > 0 &&
            threads.startReading(*source, chunkBytes)) {
            // The calling thread writes, and so learns of a failed write at once.
            writeChunks(reading->ring, out);
            if (reading->ring.stoppedBeforeLast() && settings.leaveWaitingInput) {
                threads.leaveReading();
                return StreamStatus::WriteFailed;
            }
            const bool readFailed = threads.readingFailed();
            if (readFailed) {
                in.setstate(std::ios::badbit);
            }
            return reading->ring.status(readFailed);
        }
    }
    return processStream(in, out, separator);
}

bool batchThreadsAvailable() {
    return true;
}

#else

StreamStatus processStreamOnThreads(std::istream& in, std::ostream& out, DecimalSeparator separator,
                                    const ThreadedBatch&) {
    return processStream(in, out, separator);
}

bool batchThreadsAvailable() {
    return false;
}

#endif

}  // namespace korvelin::batch
