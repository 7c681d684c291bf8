// The batch format for input that arrives in chunks of any size, as a file read piece by piece
// does: the same output bytes as the whole input given at once.
#pragma once

#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "mass_calculation.h"

namespace korvelin::batch {

// Cuts lines at line feeds across chunk boundaries. A carriage return or a multi-byte
// character split between two chunks is simply part of the line that the later chunk
// completes, so the split never shows in the output. Memory is bounded by the longest line.
class BatchStream {
  public:
    explicit BatchStream(DecimalSeparator separator);

    // Appends to `out` the output line, with its line feed, of every line this chunk completes.
    void feed(std::string_view chunk, std::string& out);
    // Appends the output of the last line if it has no line feed; as getline does, nothing
    // after the last line feed is no line. The stream is then empty and can take a new input.
    void finish(std::string& out);

  private:
    void answer(std::string_view line, std::string& out);

    DecimalSeparator separator_;
    std::string pending_;  // the start of a line that a later chunk completes
    CalcOutcome outcome_;  // reused, so that its text buffer serves line after line
};

}  // namespace korvelin::batch
