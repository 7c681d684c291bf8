// What korvelin-mass needs from the operating system around its command-line rules: the
// arguments as UTF-8, and standard streams that pass the bytes through unchanged.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace korvelin::platform {

// The arguments after the program name, in UTF-8. Windows hands them over as UTF-16 (the
// argv of main is in the ANSI code page there and loses what it cannot hold).
std::vector<std::string> utf8Arguments(int argc, char** argv);

// The processors this process may run on (its affinity), else those the library counts;
// at least 1.
unsigned usableProcessors();

// The program's standard streams for the lifetime of this object. On Windows they are in
// binary mode (a line feed stays a line feed, a carriage return read stays in the line), and
// output to a console goes through the console's UTF-16 interface, so that the Russian texts
// are legible whatever the console's code page; redirected, the output is UTF-8.
class StandardStreams {
  public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::istream& in();
    std::ostream& out();
    std::ostream& err();

  private:
    struct Consoles;
    std::unique_ptr<Consoles> consoles_;
};

}  // namespace korvelin::platform
