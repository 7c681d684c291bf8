/*
 * Keeps the files of one run in a directory of its own and cuts conversation output into lines.
 * The constructor of RunFiles writes the input and settles the three paths, the caller runs the
 * child on them, and collect reads the results before the destructor deletes the directory.
 * takeLine stands apart and works only on the buffer it is given.
 */
#include "run_program_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace korvelin::test::detail {

namespace {

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns for the tests to compare. A file that cannot be opened
    // reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path freshDirectory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("korvelin-run-" + std::to_string(random()) + std::to_string(random()));
        // False means that the name is already taken, so another one is tried; other failures
        // throw.
        if (std::filesystem::create_directory(path)) {
            return path;
        }
    }
    throw std::runtime_error("no fresh temporary directory");
}

RunFiles::RunFiles(const ProgramSetup& setup) : directory_(freshDirectory()) {
    const auto inputFile = directory_ / "in";
    // The temporary stream is closed at the end of this statement, so the input is on disk before
    // a child opens it.
    std::ofstream(inputFile, std::ios::binary) << setup.input;
    inputPath_ = setup.inputPath.empty() ? inputFile.string() : setup.inputPath;
    outputPath_ = setup.outputPath.empty() ? (directory_ / "out").string() : setup.outputPath;
    errorPath_ = (directory_ / "err").string();
}

RunFiles::~RunFiles() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(directory_, ignored);
}

ProgramRun RunFiles::collect(int exitCode) const {
    ProgramRun run;
    run.exitCode = exitCode;
    // Not outputPath_: a replacement such as /dev/full would yield endless zero bytes. With one in
    // use no file "out" is made here, and run.out stays empty.
    run.out = readFile(directory_ / "out");
    run.err = readFile(errorPath_);
    return run;
}

std::optional<std::string> takeLine(std::string& pending) {
    const auto end = pending.find('\n');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    // The line feed is kept, so "a\nb" gives "a\n" and leaves "b", and a blank line gives "\n",
    // distinct from the empty string receiveLine returns on failure.
    std::string line = pending.substr(0, end + 1);
    pending.erase(0, end + 1);
    return line;
}

}  // namespace korvelin::test::detail
