// Runs the built korvelin-mass on real arguments, input and output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "locale_files.h"
#include "program_under_test.h"
#include "recorded_format.h"
#include "run_program.h"

namespace korvelin::test {
namespace {

const Command& program = korvelinMassCommand;

// A fixed locale so that the regional separator is "." unless a test says otherwise. (Under
// wine a child keeps the test's own user locale whatever its environment block says; the
// Windows suite runs in an English one.)
const std::vector<std::string> plainLocale = {"LC_ALL=C"};

// The arguments and input are taken by value and moved into the options of runProgram. A caller
// that passes an environment replaces the default, so LC_ALL=C no longer applies to that run.
ProgramRun runWith(std::vector<std::string> arguments, std::string input = {},
                   std::vector<std::string> environment = plainLocale) {
    return runProgram(program, {.arguments = std::move(arguments),
                                .input = std::move(input),
                                .environment = std::move(environment)});
}

#ifdef _WIN32
// A directory opened as a standard stream: it can be neither read nor written.
const std::string unreadableInput = std::filesystem::temp_directory_path().string();
const std::string unwritableOutput = unreadableInput;
#else
// Opening "/" for reading succeeds on Linux, but the first read from it fails, so the error comes
// from reading and not from a missing file.
const std::string unreadableInput = "/";
// Linux's /dev/full opens normally and then fails each write with "no space left on device".
const std::string unwritableOutput = "/dev/full";
#endif

// A single calculation prints this refusal on two lines. A batch must keep to one line per answer,
// so BatchAnswersEveryLineInOrder expects an escaped \r where the line break stands here.
const std::string innerLargerOnTerminal =
    "Проверьте введенные данные!\nНаружный диаметр не может быть меньше внутреннего!!!\n";

// One row of a table: a command line with the exit code and both streams, each compared in full.
struct SingleCase {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
};

TEST(Program, SingleCalculationPrintsResultOrRefusal) {
    // The masses fit 0.785 × (outer² − inner²) × length × density / 10^6: for 57x3 that is 0.785 ×
    // 3240 × 1000 × 7.85 / 10^6 = 19.96569, printed as 19.966. Trailing zeros are dropped, as in
    // 70.25 and 0. In the refusals, "-10" is taken as a value and not as an option, and its sign
    // is reported although the other three are no numbers. Squaring 1e160 gives 1e320, beyond the
    // range of a double. After "--", "--5" is a value too, one that fails to convert.
    const std::vector<SingleCase> cases = {
        {{"57", "3", "1000", "7.85"}, 0, "Труба 57x3 L=1000 мм Масса 19.966 кг\n", ""},
        {{"100", "90", "6000", "7.85"}, 0, "Труба 100x90 L=6000 мм Масса 70.25 кг\n", ""},
        {{"50", "0", "1000", "7.85"}, 0, "Масса круга 50 - 15.406 кг\n", ""},
        {{"10", "10", "100", "7.8"}, 0, "Труба 10x10 L=100 мм Масса 0 кг\n", ""},
        {{"--separator", ",", "57", "3", "1000", "7,85"},
         0,
         "Труба 57x3 L=1000 мм Масса 19,966 кг\n",
         ""},
        {{"57", "3", "1000", "7,85", "--separator=,"},
         0,
         "Труба 57x3 L=1000 мм Масса 19,966 кг\n",
         ""},
        {{"--separator=,", "57", "3", "1000", "7.85"}, 1, "", "Ошибка в данных! Введите число!\n"},
        {{"-10", "x", "y", "z"}, 1, "", "Диаметр на может быть отрицательным!\n"},
        {{"10", "12", "1", "1"}, 1, "", innerLargerOnTerminal},
        {{"", "1", "1", "1"}, 1, "", "Ошибка в данных! Введите число!\n"},
        {{"1e160", "0", "1", "1"}, 1, "", "Floating point overflow\n"},
        {{"--", "--5", "1", "1", "1"}, 1, "", "Ошибка в данных! Введите число!\n"},
    };
    for (const SingleCase& c : cases) {
        // The trace names the arguments in a failure message, since all rows share the same three
        // expectations.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProgramRun run = runWith(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(Program, WrongUsageExitsTwoWithUsageText) {
    // Exit code 2 is for a command line that cannot be carried out, as opposed to 1 for values
    // that are refused. The rows cover too few and too many values, an unknown option, a separator
    // that is absent, empty, two characters long or "-", and values given together with --batch.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"57", "3", "1000"},
        {"57", "3", "1000", "7.85", "1"},
        {"--bogus", "57", "3", "1000", "7.85"},
        {"--separator"},
        {"--separator", "ab", "57", "3", "1000", "7.85"},
        {"--separator=", "57", "3", "1000", "7.85"},
        {"--separator=-", "57", "3", "1000", "7.85"},
        {"--batch", "57"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProgramRun run = runWith(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // Only the prefix and the presence of the usage text are checked, so the wording of each
        // message can change without touching this test.
        EXPECT_TRUE(run.err.starts_with("korvelin-mass: ")) << run.err;
        EXPECT_NE(run.err.find("Usage: korvelin-mass"), std::string::npos) << run.err;
    }
}

TEST(Program, HelpAndVersion) {
    const ProgramRun help = runWith({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: korvelin-mass")) << help.out;
    EXPECT_NE(help.out.find("--batch"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const ProgramRun version = runWith({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "korvelin-mass 1.0.0\n");
    EXPECT_EQ(version.err, "");
}

TEST(Program, BatchAnswersEveryLineInOrder) {
    // Each line tests one rule: CR LF and LF endings may be mixed, a refused or malformed line
    // does not stop the ones after it, an empty line still gets an answer, a trailing TAB makes a
    // fifth field, and the last line needs no line feed. "-10" with three empty fields is still
    // reported as negative, not as a conversion failure.
    const std::string input =
        "57\t3\t1000\t7.85\r\n"
        "100\t90\t6000\t7.85\n"
        "50\t0\t1000\t7.85\n"
        "-10\t\t\t\n"
        "10\t12\t1\t1\r\n"
        "57\t3\t1000\t7,85\n"
        "1e160\t0\t1\t1\n"
        "57;3;1000;7.85\n"
        "\n"
        "57\t3\t1000\t7.85\t\n"
        "50\t0.0\t1000\t7.85";
    // Eleven input lines give eleven answers, each a kind, a TAB and a text. An inner diameter
    // written "0" gives the wording for a circle, while "0.0" keeps the wording for a pipe and is
    // echoed as typed, with the same mass of 15.406.
    const std::string expected =
        "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\n"
        "result\tТруба 100x90 L=6000 мм Масса 70.25 кг\n"
        "result\tМасса круга 50 - 15.406 кг\n"
        "negative-outer-diameter\tДиаметр на может быть отрицательным!\n"
        "inner-larger-than-outer\tПроверьте введенные данные!\\rНаружный диаметр не может быть "
        "меньше внутреннего!!!\n"
        "conversion-failure\tОшибка в данных! Введите число!\n"
        "overflow\tFloating point overflow\n"
        "bad-line\tno TAB found; expected 4 fields separated by TABs\n"
        "bad-line\tempty line; expected 4 fields separated by TABs\n"
        "bad-line\tfound 5 fields; expected 4 fields separated by TABs\n"
        "result\tТруба 50x0.0 L=1000 мм Масса 15.406 кг\n";
    const ProgramRun run = runWith({"--batch"}, input);
    // Refused and malformed lines are reported in the output alone: the exit code stays 0 and the
    // error stream stays empty.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST(Program, BatchEscapesBackslashUsedAsSeparator) {
    // After C++ unescaping the separator is one backslash and the density is 7\85. The answer must
    // hold two backslashes, because batch output escapes them; otherwise a reader could not tell a
    // literal backslash from the start of an escape such as \r.
    const ProgramRun run = runWith({"--batch", "--separator", "\\"}, "57\t3\t1000\t7\\85\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "result\tТруба 57x3 L=1000 мм Масса 19\\\\966 кг\n");
}

TEST(Program, BatchOfNothingWritesNothing) {
    const ProgramRun run = runWith({"--batch"}, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(Program, InputAndOutputFailuresExitThree) {
    // These runs call runProgram directly, because runWith has no way to name a path for a
    // standard stream.
    const ProgramRun unreadable = runProgram(
        program,
        {.arguments = {"--batch"}, .inputPath = unreadableInput, .environment = plainLocale});
    EXPECT_EQ(unreadable.exitCode, 3);
    EXPECT_EQ(unreadable.err, "korvelin-mass: cannot read standard input\n");

    // One row for each way of producing output. Even --version has to notice the failed write and
    // exit with 3 instead of reporting success. The input matters only to the --batch row.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--batch"}, {"57", "3", "1000", "7.85"}, {"--version"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProgramRun full = runProgram(program, {.arguments = arguments,
                                                     .input = "57\t3\t1000\t7.85\n",
                                                     .outputPath = unwritableOutput,
                                                     .environment = plainLocale});
        EXPECT_EQ(full.exitCode, 3);
        EXPECT_EQ(full.err, "korvelin-mass: cannot write to standard output\n");
    }
}

// Without --jobs, with one thread, with several.
const std::vector<std::vector<std::string>> batchThreadings = {
    {"--batch"}, {"--batch", "--jobs", "1"}, {"--batch", "--jobs=3"}};

TEST(Program, BatchAnswersEachLineBeforeTheInputEnds) {
    for (const std::vector<std::string>& arguments : batchThreadings) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ProgramConversation conversation(program,
                                         {.arguments = arguments, .environment = plainLocale});
        // The first answer is awaited before anything more is sent, so a program that held back
        // its answers until the end of input would fail here.
        conversation.send("57\t3\t1000\t7.85\n");
        EXPECT_EQ(conversation.receiveLine(), "result\tТруба 57x3 L=1000 мм Масса 19.966 кг\n");
        // This line arrives in two pieces. The program must join them and answer once, not treat
        // "50\t0" as a line of its own.
        conversation.send("50\t0");
        conversation.send("\t1000\t7.85\n");
        EXPECT_EQ(conversation.receiveLine(), "result\tМасса круга 50 - 15.406 кг\n");
        EXPECT_EQ(conversation.finish(), 0);
    }
}

// About 1.5 MB, several of the chunks the threads take, of lines of every kind and ending,
// from a fixed seed.
std::string largeBatch() {
    // The pool mixes plain numbers with exponents, values out of range, negatives, blanks around a
    // number, an empty field and text that is no number, so that random lines reach refusals as
    // well as results.
    const std::vector<std::string> pool = {
        "0",   "3",     "10",  "57",   "100",   "1000",  "6000",  "7.85",  "7,85",
        "0.5", "2.675", "1e3", "1E-5", "1e160", "1e400", "-10",   "-0",    " 12.5 ",
        ".",   "00",    "0.0", "1e",   "x",     "",      "длина", "1.0005"};
    // The standard fixes the sequence mt19937 gives for a seed, and plain remainders are used
    // instead of the library's distributions, whose results may differ between implementations.
    // Each call therefore returns the same text.
    std::mt19937 random(20270106);
    std::string text;
    for (int i = 0; i < 60000; ++i) {
        // About one line in thirty is a field short and must be answered as a bad line.
        const int fields = random() % 30 == 0 ? 3 : 4;
        for (int f = 0; f < fields; ++f) {
            text += (f == 0 ? "" : "\t") + pool[random() % pool.size()];
        }
        text += random() % 3 == 0 ? "\r\n" : "\n";
    }
    // The last line has no line feed, which brings the total to 60001 lines.
    return text + "57\t3\t1000\t7.85";
}

TEST(Program, BatchOnAnyNumberOfThreadsGivesTheBytesOfOne) {
    const std::string input = largeBatch();
    const ProgramRun one = runWith({"--batch", "--jobs", "1"}, input);
    // The single-threaded run is the reference for all the others, so the test stops here if it
    // failed.
    ASSERT_EQ(one.exitCode, 0);
    // One answer per input line: 60000 random ones and the unterminated last one. Without this
    // check, output cut short in the same way on every run would still compare equal.
    ASSERT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 60001);
    // Besides several thread counts, the rows cover the default, an explicit 0, both spellings of
    // the option and --jobs placed before --batch.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--batch"},
                                                      {"--batch", "--jobs", "0"},
                                                      {"--jobs=2", "--batch"},
                                                      {"--batch", "--jobs", "3"},
                                                      {"--batch", "--jobs", "8"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProgramRun run = runWith(arguments, input);
        EXPECT_EQ(run.exitCode, 0);
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both outputs,
        // which run to tens of thousands of lines.
        EXPECT_TRUE(run.out == one.out);
        EXPECT_EQ(run.err, "");
    }
}

// Every recorded calculation as a batch line, one batch for each separator they use.
TEST(Program, TheRecordedCalculationsOnSeveralThreadsGiveTheBytesOfOne) {
    // Binary mode hands over the recorded bytes without any translation of line endings.
    std::ifstream file(KORVELIN_RECORDED_RESULTS, std::ios::binary);
    ASSERT_TRUE(file) << "cannot open " << KORVELIN_RECORDED_RESULTS;
    std::map<std::string, std::string> batches;  // by separator
    std::size_t calculations = 0;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string_view> f = recorded::fields(line);
        // Only rows of eight fields that begin with "c" are calculations; other rows are passed
        // over. Field 1 is the separator in hexadecimal, and fields 2 to 5 become the four values
        // of a batch line.
        if (f.size() != 8 || f[0] != "c") {
            continue;
        }
        std::string& batch = batches[std::string(f[1])];
        for (std::size_t i = 2; i < 6; ++i) {
            const auto text = recorded::unescape(f[i]);
            ASSERT_TRUE(text) << line;
            // A TAB follows fields 2, 3 and 4, and a line feed follows field 5, which completes
            // the line.
            batch += *text + (i < 5 ? "\t" : "\n");
        }
        ++calculations;
    }
    // The exact count guards against a truncated file or a changed format. With no calculations
    // read, the loop below would run no batch and the test would pass without checking anything.
    ASSERT_EQ(calculations, 80'000u);
    for (const auto& [separatorHex, input] : batches) {
        // The key is parsed as base 16 into a single byte: "2c", for example, gives 44, which is a
        // comma.
        const std::string separator(1, static_cast<char>(std::stoi(separatorHex, nullptr, 16)));
        SCOPED_TRACE(separator);
        const ProgramRun one = runWith({"--batch", "--separator", separator, "--jobs", "1"}, input);
        ASSERT_EQ(one.exitCode, 0);
        for (const char* jobs : {"3", "8"}) {
            SCOPED_TRACE(jobs);
            const ProgramRun run =
                runWith({"--batch", "--separator", separator, "--jobs", jobs}, input);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.out == one.out);
        }
    }
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
TEST(Program, AClosedPipeEndsTheBatchWithEveryAnswerBeforeItWritten) {
    // Both calls return the same text. As the first copy ends without a line feed, its last line
    // runs into the first line of the second copy, and the joined line has too many fields and is
    // answered as a bad line.
    const std::string input = largeBatch() + largeBatch();
    const std::string answers = runWith({"--batch", "--jobs", "1"}, input).out;
    // With 0 the output is closed before any answer is taken; with 100000 it is closed well inside
    // the stream of answers, in general not at the end of a line.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{100000}}) {
        for (const std::vector<std::string>& arguments : batchThreadings) {
            SCOPED_TRACE(testing::PrintToString(arguments) + " " + std::to_string(bytes));
            const ProgramRun run = runProgramClosingOutput(
                program, {.arguments = arguments, .input = input, .environment = plainLocale},
                bytes);
            // By default, writing to a closed pipe kills a POSIX process with SIGPIPE. Exit code 3
            // and the message below can only appear if the program survives the signal and handles
            // the failed write itself.
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.err, "korvelin-mass: cannot write to standard output\n");
            // What was received must be an exact prefix of the single-threaded answers, so threads
            // may neither reorder nor skip lines before the failure.
            EXPECT_TRUE(run.out == answers.substr(0, bytes));
        }
    }
}

// The output fails while the input is silent: the program ends at once, as it has nothing to
// wait for, whether more input will come or not.
TEST(Program, AClosedPipeEndsTheBatchWhileTheInputIsSilent) {
    for (const std::vector<std::string>& arguments : batchThreadings) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProgramRun run = runProgramClosedOutputSilentInput(
            program,
            {.arguments = arguments, .input = "57\t3\t1000\t7.85\n", .environment = plainLocale});
        EXPECT_EQ(run.exitCode, 3) << "-1: still running";
        EXPECT_EQ(run.err, "korvelin-mass: cannot write to standard output\n");
    }
}
#endif

// Windows takes its decimal symbol from the user's settings, not the environment; its runs are
// program_windows_test's.
#ifndef _WIN32
struct RegionalCase {
    // Holds the locale variables in place of plainLocale, whose LC_ALL=C would override LANG and
    // LC_NUMERIC.
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
};

// These two argument lists differ only in the decimal symbol of the density. A run under the wrong
// separator fails to convert it and exits with 1, so each case checks how input is read as well as
// how the mass is printed.
const std::vector<std::string> commaArguments = {"57", "3", "1000", "7,85"};
const std::vector<std::string> stopArguments = {"57", "3", "1000", "7.85"};
const std::string commaLine = "Труба 57x3 L=1000 мм Масса 19,966 кг\n";
const std::string stopLine = "Труба 57x3 L=1000 мм Масса 19.966 кг\n";

// The rows that hold wherever the separator comes from: a separator of two bytes, the option
// over the regional setting, the batch following it.
const std::vector<RegionalCase> regionalCasesEverywhere = {
    {{"LANG=ps_AF.UTF-8"},
     {"57", "3", "1000", "7٫85"},
     "",
     "Труба 57x3 L=1000 мм Масса 19٫966 кг\n"},
    {{"LC_ALL=ru_RU.UTF-8"}, {"--separator", ".", "57", "3", "1000", "7.85"}, "", stopLine},
    {{"LC_ALL=ru_RU.UTF-8"}, {"--batch"}, "57\t3\t1000\t7,85\n", "result\t" + commaLine},
};

// Runs each case, and those above, with `shared` added to its environment.
void expectRegionalRuns(std::vector<RegionalCase> cases,
                        const std::vector<std::string>& shared = {}) {
    // The cases are taken by value, so the common rows can be appended without changing the
    // caller's table.
    cases.insert(cases.end(), regionalCasesEverywhere.begin(), regionalCasesEverywhere.end());
    for (const RegionalCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.environment) + " " +
                     testing::PrintToString(c.arguments));
        std::vector<std::string> environment = c.environment;
        // The shared variables go into a copy for this run only, as the case itself is const.
        environment.insert(environment.end(), shared.begin(), shared.end());
        const ProgramRun run = runWith(c.arguments, c.input, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

#ifdef __EMSCRIPTEN__
// Under node the decimal symbol is Intl's, in the language node takes from LC_ALL or LANG,
// as a browser takes its own; no locale files are involved.
TEST(RegionalSeparator, FollowsTheLanguageOfIntl) {
    expectRegionalRuns({
        {{"LANG=ru_RU.UTF-8"}, commaArguments, "", commaLine},
        {{"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, commaArguments, "", commaLine},
        {{"LANG=en_US.UTF-8"}, stopArguments, "", stopLine},
        {{}, stopArguments, "", stopLine},
    });
}
#else
// Locales compiled from Debian's sources into a private LOCPATH, so that the host's
// installed locales do not matter.
class RegionalSeparator : public testing::Test {
  protected:
    // Compiling the locales takes separate program runs, so it is done once for the suite and not
    // before each test.
    static void SetUpTestSuite() {
        // The path is kept in a modifiable string because mkdtemp overwrites the XXXXXX with the
        // name it chose.
        std::string pattern = std::filesystem::temp_directory_path() / "korvelin-locales-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        localeDirectory = pattern;
        for (const char* name : {"ru_RU", "ps_AF"}) {
            // The directory name must equal the locale name used in the cases, such as
            // ru_RU.UTF-8, because the C library looks for it under LOCPATH. The slash in the path
            // makes localedef write a directory there instead of adding to the system's locale
            // archive.
            const std::string target = (localeDirectory / (std::string(name) + ".UTF-8"));
            const ProgramRun run =
                runProgram({"localedef"},
                           {.arguments = {localedefByteOrder, "-i", name, "-f", "UTF-8", target}});
            ASSERT_EQ(run.exitCode, 0) << "localedef " << name << ": " << run.err;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(localeDirectory); }

    // Static, since the suite's set-up and tear-down run without a fixture object, and shared by
    // them and the test body.
    static inline std::filesystem::path localeDirectory;
};

TEST_F(RegionalSeparator, FollowsTheUsersNumericLocale) {
    const std::vector<std::string>& comma = commaArguments;
    const std::vector<std::string>& stop = stopArguments;
    // LC_ALL comes first, then LC_NUMERIC, then LANG. No xx_XX locale is compiled, so naming it
    // for the numeric category gives the full stop, even when LANG names a locale that exists. An
    // empty environment gives the full stop too.
    const std::vector<RegionalCase> cases = {
        {{"LC_ALL=ru_RU.UTF-8"}, comma, "", commaLine},
        {{"LANG=ru_RU.UTF-8"}, comma, "", commaLine},
        {{"LC_NUMERIC=ru_RU.UTF-8", "LANG=C"}, comma, "", commaLine},
        // Only the numeric category counts: a missing locale for the others is no reason
        // to fall back.
        {{"LC_NUMERIC=ru_RU.UTF-8", "LANG=xx_XX.UTF-8"}, comma, "", commaLine},
        {{"LC_ALL=C", "LC_NUMERIC=ru_RU.UTF-8"}, stop, "", stopLine},
        {{"LC_ALL=xx_XX.UTF-8"}, stop, "", stopLine},
        {{"LC_NUMERIC=xx_XX.UTF-8", "LANG=ru_RU.UTF-8"}, stop, "", stopLine},
        {{}, stop, "", stopLine},
    };
    // Without LOCPATH the result would depend on which locales the host has installed.
    expectRegionalRuns(cases, {"LOCPATH=" + localeDirectory.string()});
}
#endif  // __EMSCRIPTEN__
#endif  // _WIN32

}  // namespace
}  // namespace korvelin::test
