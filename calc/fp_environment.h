// Pins the x87 and SSE units to the settings the calculation relies on, whatever the caller set.
#pragma once

#include <cstdint>
#include <limits>

namespace korvelin::detail {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Korvelin needs long double to be the 80-bit x87 extended type (64-bit significand, "
              "15-bit exponent): build it with GCC or Clang for x86-64 or x86");

#if !(defined(__x86_64__) || defined(__i386__))
#error "Korvelin needs the x87 floating-point unit: build it for x86-64 or x86"
#endif

// While alive: 64-bit significands, rounding to nearest, all exceptions masked, no pending
// flags. On destruction the caller's x87 control word and exception flags come back, so flags
// raised here never reach a caller that has exceptions unmasked. All arithmetic of the
// calculation is long double and so x87; the SSE unit only moves and compares doubles, which
// no MXCSR setting changes, so it is left alone (loading MXCSR costs more than a whole reading).
class ExtendedPrecisionScope {
  public:
    ExtendedPrecisionScope() {
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=m"(status) : : "memory");
        asm volatile("fnstcw %0" : "=m"(savedControl_) : : "memory");
        // Flags the caller has collected can only be put back by loading a whole environment,
        // which is slow; without any there is nothing to keep but the control word.
        keepsCallerFlags_ = (status & kExceptionFlags) != 0;
        if (keepsCallerFlags_) {
            // fnstenv also masks every x87 exception, so nothing pending can trap from here on.
            asm volatile("fnstenv %0" : "=m"(savedEnvironment_) : : "memory");
        }
        const std::uint16_t control = kExtendedNearestMasked;
        asm volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
    }
    ~ExtendedPrecisionScope() {
        if (keepsCallerFlags_) {
            asm volatile("fldenv %0" : : "m"(savedEnvironment_) : "memory");
        } else {
            asm volatile("fnclex\n\tfldcw %0" : : "m"(savedControl_) : "memory");
        }
    }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

  private:
    static constexpr std::uint16_t kExceptionFlags = 0x3F;
    // Precision control 11 (64 bits), rounding control 00 (nearest), all six masks set.
    static constexpr std::uint16_t kExtendedNearestMasked = 0x037F;

    struct X87Environment {
        std::uint8_t bytes[28];
    };

    std::uint16_t savedControl_;
    bool keepsCallerFlags_;
    X87Environment savedEnvironment_;
};

}  // namespace korvelin::detail
