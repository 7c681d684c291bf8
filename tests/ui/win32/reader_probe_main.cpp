// korvelin.exe with a decimal separator reader that a test controls: each reading takes the
// first character of the file named by KORVELIN_SEPARATOR_FILE ("." when there is none) and
// appends it, one a line, to the file named by KORVELIN_READINGS_LOG. A test can so see the
// window read again, and the next calculation use what it read. A file that says "fail" makes
// the reading throw, as an error no handler expects.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app.h"
#include "decimal_separator.h"

namespace {

std::string firstLineOf(const char* path) {
    std::string text;
    if (std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr) {
        char buffer[16] = {};
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
        std::fclose(file);
        text.assign(buffer, read);
    }
    return text.substr(0, text.find_first_of("\r\n"));
}

korvelin::DecimalSeparator readFromTestFile() {
    const std::string symbol = firstLineOf(std::getenv("KORVELIN_SEPARATOR_FILE"));
    if (symbol == "fail") {
        throw std::runtime_error("The separator could not be read");
    }
    const korvelin::DecimalSeparator separator =
        korvelin::DecimalSeparator::fromUtf8(symbol).value_or(korvelin::DecimalSeparator{});
    if (const char* log = std::getenv("KORVELIN_READINGS_LOG")) {
        if (std::FILE* file = std::fopen(log, "ab")) {
            const std::string line = std::string(separator.utf8()) + "\n";
            std::fwrite(line.data(), 1, line.size(), file);
            std::fclose(file);
        }
    }
    return separator;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return korvelin::win32::runProgram(readFromTestFile);
}
