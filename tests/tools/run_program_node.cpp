// run_program.h for a test program under node: the child is started through node's
// child_process (run_program_node.js), since a WebAssembly program can neither fork nor make
// pipes. Words go over as UTF-8 texts.
#include "run_program.h"
#include "run_program_files.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

extern "C" {
// The callers below take a negative result to mean that the child could not be started; other
// values are its exit code.
int korvelin_run_with_files(const char* const* words, int count, const char* const* additions,
                            int additionCount, const char* input, const char* output,
                            const char* error);
// Returns 0 on success and fills `ends` with two descriptors: first the one to write to the child,
// then the one to read from it.
int korvelin_start_conversation(const char* const* words, int count, const char* const* additions,
                                int additionCount, const char* directory, int guardMilliseconds,
                                int* ends);
int korvelin_write_all(int fd, const char* data, int size);
// A result of 0 or less is taken as no more output, whether through time or failure.
int korvelin_read_some(int fd, char* buffer, int size, int guardMilliseconds);
void korvelin_close(int fd);
int korvelin_wait_for_status(const char* directory, int guardMilliseconds);
}

namespace korvelin::test {

namespace {

constexpr int guardMilliseconds = 30000;

// Unlike an argv for exec, the list has no null at its end; its length is passed beside it. The
// pointers borrow from `texts`, so callers keep that vector in a named variable until the call is
// over.
std::vector<const char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<const char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(text.c_str());
    }
    return pointers;
}

std::vector<std::string> withArguments(const Command& command, const ProgramSetup& setup) {
    if (command.empty()) {
        // Checked before anything is started; the error messages below also rely on
        // command.front() existing.
        throw std::invalid_argument("no program to run");
    }
    std::vector<std::string> words = command;
    words.insert(words.end(), setup.arguments.begin(), setup.arguments.end());
    return words;
}

// The imported functions take counts as int.
int size(const std::vector<const char*>& pointers) {
    return static_cast<int>(pointers.size());
}

}  // namespace

ProgramRun runProgram(const Command& command, const ProgramSetup& setup) {
    // Created first and destroyed last, so the files exist for the whole run and until collect has
    // read them.
    const detail::RunFiles files(setup);
    const std::vector<std::string> words = withArguments(command, setup);
    const std::vector<const char*> argv = pointersTo(words);
    const std::vector<const char*> additions = pointersTo(setup.environment);
    const int exitCode = korvelin_run_with_files(
        argv.data(), size(argv), additions.data(), size(additions), files.inputPath().c_str(),
        files.outputPath().c_str(), files.errorPath().c_str());
    // Without this check a failed start would look like a program that ran and printed nothing.
    if (exitCode < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    return files.collect(exitCode);
}

// The directory is made before the child starts because the start call is given its path. Of the
// setup, only the arguments and the environment are used here; the input comes through send.
ProgramConversation::ProgramConversation(const Command& command, const ProgramSetup& setup)
    : directory_(detail::freshDirectory().string()) {
    const std::vector<std::string> words = withArguments(command, setup);
    const std::vector<const char*> argv = pointersTo(words);
    const std::vector<const char*> additions = pointersTo(setup.environment);
    int ends[2] = {-1, -1};
    if (korvelin_start_conversation(argv.data(), size(argv), additions.data(), size(additions),
                                    directory_.c_str(), guardMilliseconds, ends) != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    toChild_ = ends[0];
    fromChild_ = ends[1];
}

ProgramConversation::~ProgramConversation() {
    // toChild_ doubles as the mark that finish is still due, since finish sets it to -1.
    if (toChild_ >= 0) {
        finish();
    }
    korvelin_close(fromChild_);
    std::error_code ignored;
    // Last, because finish looks for the child's status in this directory.
    std::filesystem::remove_all(directory_, ignored);
}

void ProgramConversation::send(const std::string& text) {
    // One call takes the whole text, so there is no loop over partial writes here; a result other
    // than 0 is a failure.
    if (korvelin_write_all(toChild_, text.data(), static_cast<int>(text.size())) != 0) {
        throw std::runtime_error("write to child failed");
    }
}

std::string ProgramConversation::receiveLine() {
    for (;;) {
        // Lines left over from an earlier read are served first, without waiting.
        if (auto line = detail::takeLine(pending_)) {
            return *line;
        }
        char buffer[4096];
        // Each read gets the full guard time, so a line arriving in pieces may take longer in
        // total.
        const int got = korvelin_read_some(fromChild_, buffer, sizeof buffer, guardMilliseconds);
        if (got <= 0) {
            return {};
        }
        // Only `got` bytes of the buffer are filled, and they may end in the middle of a line or
        // even of a UTF-8 character; the search for the line feed simply goes on after the next
        // read.
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ProgramConversation::finish() {
    // The child sees the end of its input only once this is closed, so it has to precede the wait
    // for the status. That wait is limited by the guard time as well.
    korvelin_close(toChild_);
    toChild_ = -1;
    return korvelin_wait_for_status(directory_.c_str(), guardMilliseconds);
}

}  // namespace korvelin::test
