// The calculation's small steps run several times in every call; GCC and Clang are asked to put
// them in line there, which the size of their callers otherwise keeps them from. On WebAssembly
// a call that is left also passes each extended value through memory, there and back.
#pragma once

#if defined(__GNUC__)
#define KORVELIN_IN_LINE [[gnu::always_inline]] inline
#else
#define KORVELIN_IN_LINE inline
#endif

// The long and rare ways, kept out of their callers so that the common way stays short.
#if defined(__GNUC__)
#define KORVELIN_OUT_OF_LINE [[gnu::noinline]]
#else
#define KORVELIN_OUT_OF_LINE
#endif
