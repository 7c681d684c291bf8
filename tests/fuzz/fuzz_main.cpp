// libFuzzer's entry point, shared by the targets: the separator first, then the target's body.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const korvelin::DecimalSeparator separator = korvelin::fuzz::consumeSeparator(data);
    korvelin::fuzz::fuzzOne(data, separator);
    return 0;
}
