// Runs a program as a child process with chosen arguments, environment and standard streams.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvelin::test {

struct ProgramRun {
    int exitCode = -1;  // 128 + signal number when the program was killed
    std::string out;
    std::string err;
};

struct ProgramSetup {
    std::vector<std::string> arguments = {};
    std::string input = {};
    // Replace the given text as standard input or output, e.g. a directory or /dev/full.
    std::string inputPath = {};
    std::string outputPath = {};
    // NAME=value entries added to the environment, from which every locale variable
    // (LC_*, LANG, LANGUAGE, LOCPATH) has been removed so that runs do not depend on the host.
    std::vector<std::string> environment = {};
};

// The program followed by any words that go before the setup's arguments, e.g. an emulator,
// its options and the program it is to run. A program without "/" in its name is looked up
// in PATH.
using Command = std::vector<std::string>;

ProgramRun runProgram(const Command& command, const ProgramSetup& setup);

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// Runs the program with its standard output into a pipe that is closed once `bytes` bytes
// have been read from it; `out` holds those bytes. The pipe signal is ignored, here and so in
// the child, whose next write then fails instead of ending it.
ProgramRun runProgramClosingOutput(const Command& command, const ProgramSetup& setup,
                                   std::size_t bytes);

// Runs the program with its standard output a pipe closed before it starts, the pipe signal
// ignored as above, and its standard input a pipe that is given setup.input and then stays
// open and silent until the program ends. exitCode is -1 when it has not ended within the
// guard time, after which it is killed.
ProgramRun runProgramClosedOutputSilentInput(const Command& command, const ProgramSetup& setup);
#endif

// A child whose standard input and output are pipes held by the test, for a conversation.
class ProgramConversation {
  public:
    ProgramConversation(const Command& command, const ProgramSetup& setup);
    ~ProgramConversation();
    ProgramConversation(const ProgramConversation&) = delete;
    ProgramConversation& operator=(const ProgramConversation&) = delete;

    void send(const std::string& text);
    // The output up to and including the next line feed; empty if none came within the
    // guard time (which only keeps a broken program from hanging the test).
    std::string receiveLine();
    // Closes the child's input and returns its exit code.
    int finish();

  private:
#ifdef _WIN32
    // The child process and the two pipe ends, as Windows handles.
    void* process_ = nullptr;
    void* toChild_ = nullptr;
    void* fromChild_ = nullptr;
#elif defined(__EMSCRIPTEN__)
    // Under node: the folder of the named pipes and the exit code, and the pipes' ends here.
    std::string directory_;
    int toChild_ = -1;
    int fromChild_ = -1;
#else
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
#endif
    std::string pending_;
};

}  // namespace korvelin::test
