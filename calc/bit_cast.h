// The bits of one trivially copyable type as another of the same size, as std::bit_cast gives
// them; here over the compiler's own builtin, which every standard library version has beneath
// it, also the ones that do not offer std::bit_cast yet.
#pragma once

#include <type_traits>

namespace korvelin::detail {

template <typename To, typename From>
constexpr To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

}  // namespace korvelin::detail
