// What the fuzz targets share: how an input picks its separator, and how a broken property
// stops the run so that libFuzzer keeps the input.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "number_text.h"
#include "x87_reference.h"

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

// The text's value as the x87 unit's long double (the targets are built for x86 only), so
// that the checks can do their own arithmetic with it.
inline std::optional<long double> textToLongDouble(std::string_view text,
                                                   DecimalSeparator separator) {
    const std::optional<Extended> value = textToNumber(text, separator);
    if (!value) {
        return std::nullopt;
    }
    return x87::toHardware(*value);
}

inline void requireResultLineShape(std::string_view line) {
    require(line.starts_with("Труба ") || line.starts_with("Масса круга "),
            "a result line starts with its wording", line);
    require(line.ends_with(" кг"), "a result line ends with the unit", line);
}

// Each target's body: the rest of one input, after its separator (fuzz_main.cpp).
void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator);

}  // namespace korvelin::fuzz
