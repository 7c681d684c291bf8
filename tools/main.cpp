// korvelin-mass: the mass of a pipe or round bar from the command line or a batch of lines.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli.h"
#include "platform_io.h"

int main(int argc, char** argv) {
    // Unsynchronised, untied streams keep batch mode from flushing or locking per line.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    korvelin::platform::StandardStreams streams;
    const std::vector<std::string> arguments = korvelin::platform::utf8Arguments(argc, argv);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return korvelin::cli::run(
        views, streams.in(), streams.out(), streams.err(),
        {.processors = korvelin::platform::usableProcessors(), .inputOutlivesRun = true});
}
