// The kinds of answer line are named once, in line_kinds.h: --help and the manual list the
// same kinds in the same order.
#include "line_kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace korvelin::batch {
namespace {

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const LineKind& kind : kLineKinds) {
        names.emplace_back(kind.name);
    }
    return names;
}

// The terms of the manual's BATCH FORMAT section: the line after each .TP, without its ".B ".
std::vector<std::string> manualKinds(std::istream& manual) {
    std::vector<std::string> kinds;
    bool inSection = false;
    bool afterTp = false;
    for (std::string line; std::getline(manual, line);) {
        if (line.starts_with(".SH ")) {
            inSection = line == ".SH BATCH FORMAT";
        } else if (inSection && afterTp && line.starts_with(".B ")) {
            kinds.push_back(line.substr(3));
        }
        afterTp = line == ".TP";
    }
    return kinds;
}

TEST(LineKinds, TheManualListsEveryKindInTheTablesOrder) {
    std::ifstream manual(KORVELIN_MANUAL_PAGE);
    ASSERT_TRUE(manual) << KORVELIN_MANUAL_PAGE;
    EXPECT_EQ(manualKinds(manual), tableNames());
}

TEST(LineKinds, TheHelpListsEveryKindInTheTablesOrder) {
    const std::string_view arguments[] = {"--help"};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::run(arguments, in, out, err, {.processors = 1}), cli::exit_code::success);
    const std::string help = out.str();
    const std::size_t start = help.find("Batch kinds:");
    const std::size_t end = help.find('.', start);
    ASSERT_NE(end, std::string::npos) << help;
    std::string sentence = help.substr(start, end - start);
    std::vector<std::string> listed;
    std::istringstream words(sentence.substr(std::string_view("Batch kinds:").size()));
    for (std::string word; words >> word;) {
        listed.push_back(word.ends_with(',') ? word.substr(0, word.size() - 1) : word);
    }
    EXPECT_EQ(listed, tableNames());
}

}  // namespace
}  // namespace korvelin::batch
