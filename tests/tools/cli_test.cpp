/*
 * Checks how parseArguments turns a command line into either Options or a UsageError, without
 * running a calculation or a batch. Three tables drive it: accepted command lines with the
 * resulting mode, separator and values, thread counts for the batch, and refused command lines
 * with their exact messages. Each test asserts which alternative the variant holds before reading
 * it.
 */
#include "cli.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvelin::cli {
namespace {

std::variant<Options, UsageError> parse(const std::vector<std::string_view>& arguments) {
    return parseArguments(arguments);
}

struct OptionsCase {
    std::vector<std::string_view> arguments;
    Mode mode;
    // Empty means that no separator was given, and the parsed options must then leave theirs unset
    // too, not fill in a default.
    std::optional<std::string_view> separator;
    // Left empty for the modes that take no values, so the test also checks that none turn up
    // there.
    MassInputs inputs;
};

TEST(Arguments, ValuesAndOptions) {
    const MassInputs pipe{"57", "3", "1000", "7.85"};
    const MassInputs commaPipe{"57", "3", "1000", "7,85"};
    // A single dash starts a value, so -10 needs no "--", and values pass unchecked: "-" and ""
    // come through as they are. After the first "--" everything is a value, a second "--"
    // included. An option may stand before or after the values. --help wins over --version, and
    // --version over an unknown option and a wrong number of values.
    const std::vector<OptionsCase> cases = {
        {{"57", "3", "1000", "7.85"}, Mode::Single, {}, pipe},
        {{"-10", "-3", "-1000", "-7.85"}, Mode::Single, {}, {"-10", "-3", "-1000", "-7.85"}},
        {{"-", "", " 1 ", "-e"}, Mode::Single, {}, {"-", "", " 1 ", "-e"}},
        {{"--separator", ",", "57", "3", "1000", "7,85"}, Mode::Single, ",", commaPipe},
        {{"--separator=,", "57", "3", "1000", "7,85"}, Mode::Single, ",", commaPipe},
        {{"57", "3", "1000", "7,85", "--separator", ","}, Mode::Single, ",", commaPipe},
        {{"--separator=٫", "57", "3", "1000", "7.85"}, Mode::Single, "٫", pipe},
        {{"--", "--help", "--batch", "--", "-1"},
         Mode::Single,
         {},
         {"--help", "--batch", "--", "-1"}},
        {{"--batch"}, Mode::Batch, {}, {}},
        {{"--separator", ";", "--batch"}, Mode::Batch, ";", {}},
        {{"--help"}, Mode::Help, {}, {}},
        {{"--version"}, Mode::Version, {}, {}},
        {{"--version", "--help"}, Mode::Help, {}, {}},
        {{"--bogus", "1", "--version"}, Mode::Version, {}, {}},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = parse(c.arguments);
        // The streamed message is evaluated only when the assertion fails, and then the variant
        // holds a UsageError. Evaluated on success, std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Options>(parsed))
            << std::get<UsageError>(parsed).message;
        const Options& options = std::get<Options>(parsed);
        EXPECT_EQ(options.mode, c.mode);
        EXPECT_EQ(options.separator.has_value(), c.separator.has_value());
        // The check above doesn't stop the test, so this guard keeps a mismatch from dereferencing
        // an empty optional.
        if (options.separator && c.separator) {
            EXPECT_EQ(options.separator->utf8(), *c.separator);
        }
        EXPECT_EQ(options.inputs.outerDiameter, c.inputs.outerDiameter);
        EXPECT_EQ(options.inputs.innerDiameter, c.inputs.innerDiameter);
        EXPECT_EQ(options.inputs.length, c.inputs.length);
        EXPECT_EQ(options.inputs.density, c.inputs.density);
    }
}

TEST(Arguments, JobsForTheBatch) {
    // Leaving --jobs out gives the same 0 as asking for it. Leading zeros are allowed, so 007 is
    // 7, and 1024 is the largest number accepted. --jobs may come before --batch.
    const std::vector<std::pair<std::vector<std::string_view>, unsigned>> cases = {
        {{"--batch"}, 0},
        {{"--batch", "--jobs", "4"}, 4},
        {{"--jobs=1", "--batch"}, 1},
        {{"--batch", "--jobs", "0"}, 0},
        {{"--batch", "--jobs", "1024"}, 1024},
        {{"--separator", ",", "--jobs", "007", "--batch"}, 7},
    };
    for (const auto& [arguments, jobs] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed))
            << std::get<UsageError>(parsed).message;
        EXPECT_EQ(std::get<Options>(parsed).mode, Mode::Batch);
        EXPECT_EQ(std::get<Options>(parsed).jobs, jobs);
    }
}

struct UsageCase {
    std::vector<std::string_view> arguments;
    std::string message;
};

TEST(Arguments, WrongUsageSaysWhatIsWrong) {
    const std::string oneCharacter = "--separator takes exactly one character, got ";
    // Starts with a blank because it follows the quoted separator in the message.
    const std::string notASeparator =
        " cannot be a decimal separator: digits, \"+\", \"-\", \"e\", \"E\", blanks, "
        "control characters and invalid UTF-8 are refused";
    const std::string jobsRange = "--jobs takes a number of threads from 0 to 1024, got ";
    // Separators are counted in characters, not bytes: two U+066B take four bytes but are reported
    // as 2 characters. An invalid byte gets the refusal text instead of a count. --jobs takes
    // digits only, so a sign, a blank or an empty text is refused, as are 1025, one past the
    // range, and a number too large for 64 bits, which must not wrap into it. Repeating an option
    // is refused even with the same value. With two mistakes, as in the last case, the unknown
    // option that comes first is the one reported.
    const std::vector<UsageCase> cases = {
        {{}, "expected 4 values (D d L DENSITY), got none"},
        {{"57", "3", "1000"}, "expected 4 values (D d L DENSITY), got 3"},
        {{"57", "3", "1000", "7.85", "1"}, "expected 4 values (D d L DENSITY), got 5"},
        {{"--bogus", "57", "3", "1000", "7.85"},
         "unknown option \"--bogus\" (a value that starts with \"--\" must follow \"--\")"},
        {{"--batch=yes"},
         "unknown option \"--batch=yes\" (a value that starts with \"--\" must follow \"--\")"},
        {{"--batch", "57"}, "--batch reads its values from standard input, but 1 were given"},
        {{"57", "3", "1000", "7.85", "--separator"}, "--separator needs a character after it"},
        {{"--separator=", "1", "2", "3", "4"},
         "--separator needs one character, got an empty text"},
        {{"--separator", "ab", "1", "2", "3", "4"}, oneCharacter + "\"ab\" (2 characters)"},
        {{"--separator=,.", "1", "2", "3", "4"}, oneCharacter + "\",.\" (2 characters)"},
        {{"--separator=\u066B\u066B", "1", "2", "3", "4"},
         oneCharacter + "\"\u066B\u066B\" (2 characters)"},
        {{"--separator=+", "1", "2", "3", "4"}, "--separator \"+\"" + notASeparator},
        {{"--separator=5", "1", "2", "3", "4"}, "--separator \"5\"" + notASeparator},
        {{"--separator=e", "1", "2", "3", "4"}, "--separator \"e\"" + notASeparator},
        {{"--separator= ", "1", "2", "3", "4"}, "--separator \" \"" + notASeparator},
        {{"--separator=\t", "1", "2", "3", "4"}, "--separator \"\t\"" + notASeparator},
        {{"--separator=\xff", "1", "2", "3", "4"}, "--separator \"\xff\"" + notASeparator},
        {{"--separator=,", "--separator=,", "1", "2", "3", "4"},
         "--separator given more than once"},
        {{"--batch", "--jobs"}, "--jobs needs a number after it"},
        {{"--batch", "--jobs", "x"}, jobsRange + "\"x\""},
        {{"--batch", "--jobs=-1"}, jobsRange + "\"-1\""},
        {{"--batch", "--jobs=+2"}, jobsRange + "\"+2\""},
        {{"--batch", "--jobs", " 2"}, jobsRange + "\" 2\""},
        {{"--batch", "--jobs="}, jobsRange + "\"\""},
        {{"--batch", "--jobs", "1025"}, jobsRange + "\"1025\""},
        {{"--batch", "--jobs", "99999999999999999999"}, jobsRange + "\"99999999999999999999\""},
        {{"--batch", "--jobs=2", "--jobs=2"}, "--jobs given more than once"},
        {{"--jobs", "2", "57", "3", "1000", "7.85"},
         "--jobs is for --batch only: a single calculation takes one thread"},
        {{"--bogus", "--separator=ab"},
         "unknown option \"--bogus\" (a value that starts with \"--\" must follow \"--\")"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = parse(c.arguments);
        // Fatal, because std::get on the next line would throw if the arguments had been accepted.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        // Compares the full text, so the quoted argument and the count in a message are checked
        // along with its wording.
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

}  // namespace
}  // namespace korvelin::cli
