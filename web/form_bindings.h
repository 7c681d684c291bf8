// What the page's bindings share: a JS string of UTF-8 text, enums crossing as their names, and
// the forms as designed, which both the page's module and the build's page_design give.
#pragma once

#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvelin::web {

// A JS string of UTF-8 text: embind decodes std::string as UTF-8.
emscripten::val text(std::string_view utf8);

template <typename Enum, std::size_t N>
std::optional<Enum> byName(const std::array<std::pair<std::string_view, Enum>, N>& names,
                           std::string_view name) {
    for (const auto& [candidate, value] : names) {
        if (candidate == name) {
            return value;
        }
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, Enum>, N>& names, Enum value) {
    for (const auto& [name, candidate] : names) {
        if (candidate == value) {
            return name;
        }
    }
    return {};
}

// The forms as designed, for the page to build its controls from.
emscripten::val forms();

}  // namespace korvelin::web
