// Copies of the few bytes that number texts and line pieces hold, without a library call:
// a call to memcpy for a length known only at run time costs more than such a copy itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "in_line.h"

namespace korvelin::detail {

// Copies a piece of at most 16 bytes to `out` and returns the end of the copy: two moves of a
// fixed size that overlap in the middle, each within the piece and within its copy.
KORVELIN_IN_LINE char* copyFew(char* out, std::string_view piece) {
    const char* const from = piece.data();
    const std::size_t size = piece.size();
    auto moveBoth = [&](auto head) {
        decltype(head) tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + size - sizeof tail, &tail, sizeof tail);
    };
    if (size >= 8) {
        moveBoth(std::uint64_t{});
    } else if (size >= 4) {
        moveBoth(std::uint32_t{});
    } else if (size > 0) {
        // One, two or three bytes: the first, the middle and the last.
        out[0] = from[0];
        out[size / 2] = from[size / 2];
        out[size - 1] = from[size - 1];
    }
    return out + size;
}

// Any piece, the short ones as copyFew copies them.
KORVELIN_IN_LINE char* copyShort(char* out, std::string_view piece) {
    if (piece.size() > 16) {
        std::memcpy(out, piece.data(), piece.size());
        return out + piece.size();
    }
    return copyFew(out, piece);
}

}  // namespace korvelin::detail
