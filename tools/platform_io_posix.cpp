#include <algorithm>
#include <iostream>
#include <thread>

#include "platform_io.h"

#if defined(__linux__)
#include <sched.h>
#endif

#if defined(_LIBCPP_VERSION)
#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>
#include <system_error>
#endif

namespace korvelin::platform {

#if defined(_LIBCPP_VERSION)

namespace {

// libc++'s std::cin takes a character at a time through stdio, never says that more is ready,
// so the batch flushes after every line, and a failed read looks like the end of the input.
// Read straight from the descriptor instead, in pieces as large as read gives: what is held is
// what was ready, and a failed read throws, as libstdc++'s file buffer does.
class DescriptorInput : public std::streambuf {
  public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

  protected:
    int_type underflow() override {
        ssize_t got = 0;
        do {
            got = ::read(descriptor_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            throw std::system_error(errno, std::generic_category(), "reading standard input");
        }
        if (got == 0) {
            return traits_type::eof();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    int descriptor_;
    std::array<char, 1 << 16> buffer_{};
};

}  // namespace

struct StandardStreams::Consoles {
    DescriptorInput buffer{STDIN_FILENO};
    std::istream in{&buffer};
};

StandardStreams::StandardStreams() : consoles_(std::make_unique<Consoles>()) {}

std::istream& StandardStreams::in() {
    return consoles_->in;
}

#else

struct StandardStreams::Consoles {};

StandardStreams::StandardStreams() = default;

std::istream& StandardStreams::in() {
    return std::cin;
}

#endif

StandardStreams::~StandardStreams() = default;

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return argc > 0 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

unsigned usableProcessors() {
#if defined(__linux__)
    // A set of more processors than cpu_set_t holds fails; the library's count serves then.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

std::ostream& StandardStreams::out() {
    return std::cout;
}

std::ostream& StandardStreams::err() {
    return std::cerr;
}

}  // namespace korvelin::platform
