// The batch format on several threads: the input cut into chunks at line feeds, each chunk
// answered by one of a number of workers while one thread reads and another writes, and the
// answers written in input order.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <thread>

#include "batch.h"
#include "decimal_separator.h"

namespace korvelin::batch {

// Starts a thread that runs `work`, or throws std::system_error as the system does when it
// refuses one.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;

// The system's threads.
std::thread startSystemThread(std::function<void()> work);

struct ThreadedBatch {
    unsigned workers = 1;  // threads that calculate; reading has one more, writing the caller's
    // A chunk ends at the last line feed once it holds this many bytes, and after at most one
    // line per 32 of them, so that its answers stay small too. A line longer than a chunk
    // makes its chunk longer. Small values are for tests.
    std::size_t chunkBytes = std::size_t{256} * 1024;
    // When a write fails while the input has nothing to read, whether to return at once and
    // leave the reading waiting, alone, for more input or its end. Only for an input that
    // outlives the call, as the program's standard input does; else the call waits for it.
    bool leaveWaitingInput = false;
    // Tests can refuse threads, as a system short of them does.
    ThreadStarter startThread = startSystemThread;
};

// processStream's bytes, status and flushes, whatever the settings and however the input
// arrives: the answer to every line in input order, and the answers written and flushed
// whenever the input has nothing more ready. Memory holds a bounded number of chunks,
// whatever the length of the input. A read failure writes the answers to every whole line
// read before it; a write failure stops the reading. The calling thread writes; the workers
// are as many as the system gives, and where this build cannot start threads, or the system
// refuses the first worker or the reading's thread, processStream does the work on the
// calling thread.
StreamStatus processStreamOnThreads(std::istream& in, std::ostream& out, DecimalSeparator separator,
                                    const ThreadedBatch& settings);

// Whether processStreamOnThreads can use threads in this build.
bool batchThreadsAvailable();

}  // namespace korvelin::batch
