// What the fuzz targets share: how an input picks its separator, and how a broken property
// stops the run so that libFuzzer keeps the input.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number_text.h"

namespace korvelin::fuzz {

[[noreturn]] inline void propertyBroken(const char* property, std::string_view detail) {
    std::fprintf(stderr, "property broken: %s\n  detail: «%.*s»\n", property,
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void require(bool holds, const char* property, std::string_view detail = {}) {
    if (!holds) {
        propertyBroken(property, detail);
    }
}

// The input starts with the separator's UTF-8 text, ended by a backslash and any other
// character (FuzzedDataProvider's string form); one that cannot serve gives the full stop,
// so that seeds stay readable: ",\|7,85" is the text "7,85" under a comma.
inline DecimalSeparator consumeSeparator(FuzzedDataProvider& data) {
    const std::string text = data.ConsumeRandomLengthString(8);
    const auto separator = DecimalSeparator::fromUtf8(text);
    return separator ? *separator : DecimalSeparator{};
}

inline void requireResultLineShape(std::string_view line) {
    require(line.starts_with("Труба ") || line.starts_with("Масса круга "),
            "a result line starts with its wording", line);
    require(line.ends_with(" кг"), "a result line ends with the unit", line);
}

// Each target's body: the rest of one input, after its separator (fuzz_main.cpp).
void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator);

}  // namespace korvelin::fuzz
