#include <iostream>

#include "platform_io.h"

namespace korvelin::platform {

struct StandardStreams::Consoles {};

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return argc > 0 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

std::istream& StandardStreams::in() {
    return std::cin;
}

std::ostream& StandardStreams::out() {
    return std::cout;
}

std::ostream& StandardStreams::err() {
    return std::cerr;
}

}  // namespace korvelin::platform
