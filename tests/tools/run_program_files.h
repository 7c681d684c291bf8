// The parts of run_program.h that are the same on every platform: the files a run goes
// through, and the lines taken from a conversation's output.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "run_program.h"

namespace korvelin::test::detail {

// A new, empty directory under the temporary directory.
std::filesystem::path freshDirectory();

// A directory of its own for one run's standard streams, removed afterwards.
class RunFiles {
  public:
    explicit RunFiles(const ProgramSetup& setup);
    ~RunFiles();
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // The setup's own paths where it gives them, else files here; input holds setup.input.
    const std::string& inputPath() const { return inputPath_; }
    const std::string& outputPath() const { return outputPath_; }
    const std::string& errorPath() const { return errorPath_; }

    // What the child wrote to the files here.
    ProgramRun collect(int exitCode) const;

  private:
    std::filesystem::path directory_;
    std::string inputPath_;
    std::string outputPath_;
    std::string errorPath_;
};

// The first whole line of `pending`, with its line feed, taken out of it.
std::optional<std::string> takeLine(std::string& pending);

}  // namespace korvelin::test::detail
