// How many cases a sweep takes: its default, or the whole number in the named environment
// variable, for a longer sweep. Anything else there stops the run with a message rather than
// sweep nothing.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvelin {

inline std::uint64_t sweepCount(const char* variable, std::uint64_t defaultCount) {
    const char* text = std::getenv(variable);
    if (text == nullptr) {
        return defaultCount;
    }
    std::uint64_t count = 0;
    const char* const end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, count);
    if (error != std::errc{} || stop != end || count == 0) {
        std::fprintf(stderr, "%s must be a positive whole number of cases, not «%s»\n", variable,
                     text);
        std::exit(2);
    }
    return count;
}

}  // namespace korvelin
