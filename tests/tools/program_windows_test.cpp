// What only the Windows build of korvelin-mass does: arguments read as UTF-16, streams in
// binary mode, the decimal symbol from the Windows user settings.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program_under_test.h"
#include "run_program.h"

namespace korvelin::test {
namespace {

const Command& program = korvelinMassCommand;

// The programs started here run in the test's own user locale: wine takes it from its Linux
// environment (LC_ALL), not from the environment block a child is given. The test command
// runs under an English one (decimal symbol ".", ANSI code page 1252).
ProgramRun runWith(std::vector<std::string> arguments, std::string input = {}) {
    return runProgram(program, {.arguments = std::move(arguments), .input = std::move(input)});
}

std::string pipeLine(const std::string& mass) {
    return "Труба 57x3 L=1000 мм Масса " + mass + " кг\n";
}

struct ArgumentCase {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
};

// An English user's code page 1252 holds none of these but the ASCII ones, so the others reach
// the program intact only through the UTF-16 command line.
TEST(WindowsProgram, ReadsTheArgumentsAsUnicode) {
    const std::string unknownKey =
        "korvelin-mass: unknown option \"--ключ\" (a value that starts with \"--\" must follow "
        "\"--\")\n";
    const std::vector<ArgumentCase> cases = {
        {{"--separator", "б", "57", "3", "1000", "7б85"}, 0, pipeLine("19б966"), ""},
        {{"--separator=٫", "57", "3", "1000", "7٫85"}, 0, pipeLine("19٫966"), ""},
        {{"--separator", "𝄞", "57", "3", "1000", "7𝄞85"}, 0, pipeLine("19𝄞966"), ""},
        {{"57", "3", "1000", "7б85"}, 1, "", "Ошибка в данных! Введите число!\n"},
        {{"--separator", "бб", "57", "3", "1000", "7.85"},
         2,
         "",
         "korvelin-mass: --separator takes exactly one character, got \"бб\" (2 characters)\n"},
        {{"--ключ"}, 2, "", unknownKey},
        // Quotation marks, blanks and backslashes arrive as typed.
        {{"5 7", "3", "1000", "7.85"}, 1, "", "Ошибка в данных! Введите число!\n"},
        {{"--separator", "\\", "57", "3", "1000", "7\\85"}, 0, pipeLine("19\\966"), ""},
        {{"--separator", "\"", "57", "3", "1000", "7\"85"}, 0, pipeLine("19\"966"), ""},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProgramRun run = runWith(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
}

// In text mode the C runtime would drop the carriage return of each CR LF it reads and end
// the input at a Ctrl+Z; it would write CR LF for each line feed.
TEST(WindowsProgram, PassesTheBytesThroughUnchanged) {
    const std::string input =
        "57\t3\t1000\t7.85\r\r\n"
        "\x1A\n"
        "50\t0\t1000\t7.85\n";
    const std::string expected =
        "conversion-failure\tОшибка в данных! Введите число!\n"
        "bad-line\tno TAB found; expected 4 fields separated by TABs\n"
        "result\tМасса круга 50 - 15.406 кг\n";
    const ProgramRun run = runWith({"--batch"}, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
}

// The user's decimal symbol lives in the registry of the wine prefix; each test puts back
// what it found.
class UserDecimalSymbol : public testing::Test {
  protected:
    static constexpr const wchar_t* key = L"Control Panel\\International";
    static constexpr const wchar_t* value = L"sDecimal";

    void SetUp() override { saved_ = read(); }
    void TearDown() override {
        if (saved_) {
            write(*saved_);
        }
    }

    static std::optional<std::wstring> read() {
        wchar_t text[64] = {};
        DWORD size = sizeof text;
        if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, text, &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        return std::wstring(text);
    }

    static void write(const std::wstring& symbol) {
        const auto bytes = static_cast<DWORD>((symbol.size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_SZ, symbol.c_str(), bytes),
                  ERROR_SUCCESS);
    }

  private:
    std::optional<std::wstring> saved_;
};

struct SymbolCase {
    std::wstring symbol;
    std::string density;
    std::string mass;
};

// What is written here is the user's own choice over the locale's full stop. (Wine fills the
// settings afresh with a locale's own values whenever a program starts under another locale
// than the last one, so the whole run keeps one locale.)
TEST_F(UserDecimalSymbol, TakesTheFirstCharacterOfTheUsersOwnSymbol) {
    const std::vector<SymbolCase> cases = {
        {L";", "7;85", "19;966"},
        {L",", "7,85", "19,966"},
        {L"\u0431", "7б85", "19б966"},
        // Outside the ANSI code pages 1252 and 1251: GetLocaleInfoA would give "?".
        {L"\u066B", "7٫85", "19٫966"},
        {L"\U0001D11E", "7𝄞85", "19𝄞966"},
        {L":;", "7:85", "19:966"},
        // No symbol, or one that cannot separate: the full stop.
        {L"", "7.85", "19.966"},
        {L"5", "7.85", "19.966"},
        {L"\xD800", "7.85", "19.966"},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.density));
        write(c.symbol);
        const ProgramRun run = runWith({"57", "3", "1000", c.density});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, pipeLine(c.mass));
    }
}

}  // namespace
}  // namespace korvelin::test
