// The batch format of korvelin-mass: one calculation per line of TAB-separated texts.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "mass_calculation.h"

namespace korvelin::batch {

// One input line, without its line feed, to one output line, without its line feed, appended
// to `out`: kind, TAB, text with backslash, carriage return and TAB written as \\, \r and \t.
// A carriage return at the very end of the line belongs to the line ending, not to the last
// field. A line that does not hold exactly four fields gives a "bad-line" output line. The
// outcome is the caller's, so that its text buffer serves line after line.
void appendAnswer(std::string& out, std::string_view line, DecimalSeparator separator,
                  CalcOutcome& outcome);

enum class StreamStatus {
    Completed,    // every input line was read and its output line written
    ReadFailed,   // the input could not be read to its end
    WriteFailed,  // the output could not be written
};

// How many bytes the source holds, waiting for one when it holds none; 0 at the end of the
// input. A failing source throws or reports its end.
std::size_t bytesReady(std::streambuf& source);
// Takes at most `room` of the bytes ready into `into`; 0 at the end of the input.
std::size_t readAvailable(std::streambuf& source, char* into, std::size_t room);

// Reads lines until the end of the input and writes one output line for each. Memory use
// is bounded by the longest line, whatever the length of the input. Output is flushed only
// when the input has nothing more ready, so that a program feeding lines one at a time sees
// each answer without the cost of a flush per line.
StreamStatus processStream(std::istream& in, std::ostream& out, DecimalSeparator separator);

}  // namespace korvelin::batch
