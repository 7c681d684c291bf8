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
// flags. On destruction the caller's whole x87 environment (control and status) and MXCSR come
// back, so flags raised here never reach a caller that has exceptions unmasked.
class ExtendedPrecisionScope {
  public:
    ExtendedPrecisionScope() {
        // fnstenv also masks every x87 exception, so nothing pending can trap from here on.
        asm volatile("fnstenv %0" : "=m"(savedX87_) : : "memory");
        asm volatile("stmxcsr %0" : "=m"(savedMxcsr_) : : "memory");
        const std::uint16_t control = kExtendedNearestMasked;
        const std::uint32_t mxcsr = kMxcsrNearestMasked;
        asm volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
    ~ExtendedPrecisionScope() {
        asm volatile("fldenv %0" : : "m"(savedX87_) : "memory");
        asm volatile("ldmxcsr %0" : : "m"(savedMxcsr_) : "memory");
    }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

  private:
    // Precision control 11 (64 bits), rounding control 00 (nearest), all six masks set.
    static constexpr std::uint16_t kExtendedNearestMasked = 0x037F;
    // Rounding to nearest, all six masks set, flush-to-zero and denormals-are-zero off.
    static constexpr std::uint32_t kMxcsrNearestMasked = 0x1F80;

    struct X87Environment {
        std::uint8_t bytes[28];
    } savedX87_;
    std::uint32_t savedMxcsr_;
};

}  // namespace korvelin::detail
