/*
 * Checks which decimal symbol is taken from the process's locale environment variables. The
 * fixture compiles two locales once for the suite and points LOCPATH at them; each test then sets
 * variables and calls regionalDecimalSeparator. The environment is shared by the whole process, so
 * what one test sets must be cleared before the next.
 */
#include "regional_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "locale_files.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;

// Compiles the locales the tests need into a private folder, so the machine's own locale set
// does not matter.
class RegionalSeparator : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs going on at the same time out of each other's folders.
        localeDir_ = new fs::path(fs::temp_directory_path() /
                                  ("korvelin-locales-" + std::to_string(::getpid())));
        fs::create_directories(*localeDir_);
        // The last argument names the output folder and must be the very name the tests put in the
        // variables.
        compile("ru_RU", "UTF-8", "ru_RU.UTF-8");
        compile("ps_AF", "UTF-8", "ps_AF.UTF-8");  // Arabic decimal separator, two bytes
        ::setenv("LOCPATH", localeDir_->c_str(), 1);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*localeDir_);
        delete localeDir_;
        ::unsetenv("LOCPATH");
    }
    // Needs localeDir_ set. Without --no-archive, localedef would add to the system's locale
    // archive instead of writing a separate folder.
    static void compile(const char* source, const char* charmap, const char* name) {
        const std::string command = std::string("localedef --no-archive ") +
                                    test::localedefByteOrder + " -i " + source + " -f " + charmap +
                                    " " + (*localeDir_ / name).string() + " >/dev/null 2>&1";
        // localedef warns (exit 1) on some Debian sources yet writes the locale.
        (void)std::system(command.c_str());
    }
    // Leaves LOCPATH for the rest of the suite; LC_CTYPE is not listed, so the test that sets it
    // clears it itself.
    void TearDown() override {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            ::unsetenv(name);
        }
    }
    static fs::path* localeDir_;
};
fs::path* RegionalSeparator::localeDir_ = nullptr;

// Each step adds a stronger variable over the weaker ones, and the expected symbol changes every
// time, so a variable without effect would show.
TEST_F(RegionalSeparator, ReadsTheNumericLocaleInItsOrderOfPrecedence) {
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ",");
    ::setenv("LC_NUMERIC", "C.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ".");
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ",");
}

TEST_F(RegionalSeparator, TakesANonAsciiRadix) {
    ::setenv("LC_ALL", "ps_AF.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), "\u066B");
}

TEST_F(RegionalSeparator, FallsBackToTheFullStop) {
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ".");
    ::unsetenv("LC_ALL");
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ".");  // the C locale
}

// Loading all categories at once would fail on the unknown LC_CTYPE and lose the comma that LANG
// gives.
TEST_F(RegionalSeparator, IgnoresABrokenLocaleOfAnotherCategory) {
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    ::setenv("LC_CTYPE", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(regionalDecimalSeparator().utf8(), ",");
    ::unsetenv("LC_CTYPE");
}

}  // namespace
}  // namespace korvelin
