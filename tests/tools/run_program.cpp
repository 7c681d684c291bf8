/*
 * Starts a child with posix_spawnp, its streams opened on files or joined to pipes, and turns its
 * ending into one exit code. The one-shot runs build a RunFiles, describe the child's streams as
 * spawn file actions, go through spawn() and hand the exit code to collect(). A conversation keeps
 * the process id and two pipe ends between calls, with output read beyond a line held in pending_.
 * finish() closes the input before it waits, and a pid_ of -1 then tells the destructor that the
 * child has been reaped.
 */
#include "run_program.h"
#include "run_program_files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace korvelin::test {

namespace {

constexpr int guardMilliseconds = 30000;

// "LC_" matches a whole family such as LC_ALL=C, while the other prefixes end in "=" so that a
// longer name such as LANGUAGES=x is kept.
bool isLocaleVariable(std::string_view entry) {
    return entry.starts_with("LC_") || entry.starts_with("LANG=") ||
           entry.starts_with("LANGUAGE=") || entry.starts_with("LOCPATH=");
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& additions) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!isLocaleVariable(*entry)) {
            entries.emplace_back(*entry);
        }
    }
    // The additions are not filtered, so a test can still set LC_ALL itself. A name that was also
    // inherited then stands in the list twice, the added entry last.
    entries.insert(entries.end(), additions.begin(), additions.end());
    return entries;
}

// The pointers borrow from `texts`, which must outlive them and not be changed meanwhile: a
// reallocation would leave them dangling. The closing null is how posix_spawnp finds the end of
// both argv and envp.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Fits both conventions used here: posix_spawn functions return an error number, pipe2 returns -1,
// and zero means success for both.
void check(int result, const char* what) {
    if (result != 0) {
        throw std::runtime_error(std::string(what) + " failed");
    }
}

int spawn(const Command& command, const ProgramSetup& setup, posix_spawn_file_actions_t& actions) {
    if (command.empty()) {
        throw std::invalid_argument("no program to run");
    }
    std::vector<std::string> argumentTexts = command;
    argumentTexts.insert(argumentTexts.end(), setup.arguments.begin(), setup.arguments.end());
    std::vector<std::string> environmentTexts = childEnvironment(setup.environment);
    const std::vector<char*> argv = pointersTo(argumentTexts);
    const std::vector<char*> envp = pointersTo(environmentTexts);
    pid_t pid = -1;
    check(posix_spawnp(&pid, command.front().c_str(), &actions, nullptr, argv.data(), envp.data()),
          "posix_spawn");
    return pid;
}

// Reaps the child, waiting again when a signal interrupts the wait. A child killed by SIGKILL (9)
// gives 128 + 9 = 137; -1 means that the wait itself failed.
int waitForExit(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A child whose standard input and output are pipes held here; its standard error goes to
// `errorPath` unless that is empty.
struct PipedChild {
    int pid = -1;
    int toChild = -1;
    int fromChild = -1;
};

PipedChild spawnWithPipes(const Command& command, const ProgramSetup& setup,
                          const std::string& errorPath = {}) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the test's ends out of the child, which would otherwise hold the writing
    // end of its own input and never see it end. The dup2 actions below make descriptors 0 and 1
    // without that flag.
    check(pipe2(input, O_CLOEXEC), "pipe2");
    check(pipe2(output, O_CLOEXEC), "pipe2");
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    if (!errorPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    const int pid = spawn(command, setup, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. Keeping output[1] open here would stop reads of its
    // output from ever reaching the end.
    close(input[0]);
    close(output[1]);
    return {pid, input[1], output[0]};
}

// Whether all of `text` went into the descriptor.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written <= 0) {
            return false;
        }
        // A pipe may take only part of the text, so the loop goes on with what is left.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

ProgramRun runProgram(const Command& command, const ProgramSetup& setup) {
    const detail::RunFiles files(setup);
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, 0, files.inputPath().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, files.outputPath().c_str(), writeFlags, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, files.errorPath().c_str(), writeFlags, 0600);
    const int pid = spawn(command, setup, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The output goes straight to files, so a child that writes a great deal cannot block on a
    // full pipe while this side waits.
    return files.collect(waitForExit(pid));
}

ProgramRun runProgramClosingOutput(const Command& command, const ProgramSetup& setup,
                                   std::size_t bytes) {
    std::signal(SIGPIPE, SIG_IGN);
    const detail::RunFiles files(setup);
    int output[2];
    check(pipe2(output, O_CLOEXEC), "pipe2");
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    posix_spawn_file_actions_addopen(&actions, 0, files.inputPath().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, files.errorPath().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int pid = spawn(command, setup, actions);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, a program that writes fewer than `bytes` bytes
    // and ends would leave the loop below waiting for more.
    close(output[1]);
    std::string taken;
    char buffer[4096];
    while (taken.size() < bytes) {
        // Never asks for more than is still wanted: with `bytes` at 5000 the first read takes at
        // most 4096, and after a full one the next at most 904.
        const ssize_t got = read(output[0], buffer, std::min(sizeof buffer, bytes - taken.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        taken.append(buffer, static_cast<std::size_t>(got));
    }
    // Must come before the wait: a child blocked on a full pipe goes on, its write failing, only
    // once the reading end is closed.
    close(output[0]);
    ProgramRun run = files.collect(waitForExit(pid));
    run.out = std::move(taken);
    return run;
}

ProgramRun runProgramClosedOutputSilentInput(const Command& command, const ProgramSetup& setup) {
    // This process writes to a pipe too, and the signal would end the test if the child had
    // already gone; ignored, it lets writeAll return false.
    std::signal(SIGPIPE, SIG_IGN);
    const detail::RunFiles files(setup);
    const PipedChild child = spawnWithPipes(command, setup, files.errorPath());
    close(child.fromChild);
    // A program that has already ended refuses the rest, which is no failure here.
    writeAll(child.toChild, setup.input);
    int exitCode = -1;
    // Polls every 10 ms, up to 3000 times, since waitpid has no time limit of its own; with
    // WNOHANG it returns 0 while the child runs.
    for (int waited = 0; waited < guardMilliseconds; waited += 10) {
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        usleep(10000);
    }
    // No real ending gives -1, as exit statuses run from 0 to 255 and signals give more than 128.
    // The second wait only reaps the killed child; its result is dropped so that -1 is reported.
    if (exitCode == -1) {
        kill(child.pid, SIGKILL);
        waitForExit(child.pid);
    }
    // Closed only now, because an earlier close would show the child the end of its input instead
    // of silence.
    close(child.toChild);
    return files.collect(exitCode);
}

ProgramConversation::ProgramConversation(const Command& command, const ProgramSetup& setup) {
    const PipedChild child = spawnWithPipes(command, setup);
    pid_ = child.pid;
    toChild_ = child.toChild;
    fromChild_ = child.fromChild;
}

ProgramConversation::~ProgramConversation() {
    if (pid_ >= 0) {
        finish();
    }
    close(fromChild_);
}

void ProgramConversation::send(const std::string& text) {
    if (!writeAll(toChild_, text)) {
        throw std::runtime_error("write to child failed");
    }
}

std::string ProgramConversation::receiveLine() {
    for (;;) {
        // One read can bring several lines, so those already held are handed out before waiting
        // again. The guard time applies to each wait for more bytes, not to the line as a whole.
        if (auto line = detail::takeLine(pending_)) {
            return *line;
        }
        pollfd ready{fromChild_, POLLIN, 0};
        if (poll(&ready, 1, guardMilliseconds) <= 0) {
            return {};
        }
        char buffer[4096];
        const ssize_t got = read(fromChild_, buffer, sizeof buffer);
        if (got <= 0) {
            return {};
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ProgramConversation::finish() {
    // A child that reads until its input ends would never exit if the wait came first.
    close(toChild_);
    const int code = waitForExit(pid_);
    pid_ = -1;
    return code;
}

}  // namespace korvelin::test
