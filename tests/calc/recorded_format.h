// The recorded results' text format: one case a line, fields separated by TABs, numbers as
// hexadecimal bit patterns (most significant digit first, so no byte order is assumed):
//   t  separator-code-point  text  extended-or-"-"         text to number
//   f  double                 extended                      double to extended
//   n  extended               double                        extended to double
//   c  separator-code-point  D  d  L  density  kind  text   the whole calculation
//   o  operation (+ - * /)    a  b  result                 one operation of two extendeds
// An extended is 20 digits: sign and exponent (4), significand (16). Texts escape backslash,
// TAB, line feed and carriage return as \\, \t, \n and \r.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extended_testing.h"

namespace korvelin::recorded {

std::string escape(std::string_view text);
std::optional<std::string> unescape(std::string_view text);

std::string hexOf(Extended x);
std::string hexOf(double d);
std::optional<Extended> extendedOf(std::string_view hex);
std::optional<double> doubleOf(std::string_view hex);

std::vector<std::string_view> fields(std::string_view line);

}  // namespace korvelin::recorded
