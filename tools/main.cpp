// korvelin-mass: the mass of a pipe or round bar from the command line or a batch of lines.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
    // Unsynchronised, untied streams keep batch mode from flushing or locking per line.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    return korvelin::cli::run(arguments, std::cin, std::cout, std::cerr);
}
