/*
 * Gives the program its arguments, processor count and standard streams through Win32 calls. Each
 * output handle is tested once, when the streams object is built: a console gets a stream whose
 * buffer converts UTF-8 to UTF-16, anything else keeps std::cout or std::cerr and receives the
 * bytes as they are. Console text gathers in a fixed buffer and goes out when that fills, on a
 * flush, or when the streams object ends. Input is std::cin in either case, switched to binary
 * mode before it is handed out.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <streambuf>
#include <thread>

#include "platform_io.h"
#include "utf.h"

namespace korvelin::platform {

namespace {

// Text for a console, written as UTF-16 with WriteConsoleW. A character split across two
// writes waits in the buffer for its last bytes.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    // Bytes that never became a whole character are written too, as the replacement mark.
    ~ConsoleBuffer() override {
        sync();
        writeUtf8({pbase(), static_cast<std::size_t>(pptr() - pbase())});
    }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

  protected:
    // Runs when the buffer is full. Writing the whole characters out leaves at most the few bytes
    // of a split one, so there is room to store `c` directly afterwards.
    int_type overflow(int_type c) override {
        if (!writeComplete()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return writeComplete() ? 0 : -1; }

  private:
    bool writeComplete() {
        const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        // If 4096 pending bytes end with D0, the first byte of a two-byte Cyrillic letter, 4095
        // are written and D0 moves to the front of the buffer, where the next write's byte
        // completes it.
        const std::size_t complete = text::completeUtf8Prefix(pending);
        const bool written = writeUtf8(pending.substr(0, complete));
        const std::string_view rest = pending.substr(complete);
        std::copy(rest.begin(), rest.end(), buffer_.begin());
        // setp puts the write position back at the start, so pbump must step over the bytes kept
        // or the next character would overwrite them. This happens after a failed write too: its
        // whole characters are dropped, not tried again.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        pbump(static_cast<int>(rest.size()));
        return written;
    }

    bool writeUtf8(std::string_view text) {
        if (text.empty()) {
            return true;
        }
        // Never more UTF-16 units than UTF-8 bytes, and never more bytes than the buffer holds.
        const int length = static_cast<int>(text.size());
        const int units =
            MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide_.data(), length);
        DWORD done = 0;
        // WriteConsoleW may take only part of the text: if it takes 6 of 10 units, the next turn
        // offers the 4 from offset 6. A call that succeeds with nothing taken counts as a failure,
        // since the loop would otherwise never end.
        for (int offset = 0; offset < units; offset += static_cast<int>(done)) {
            if (!WriteConsoleW(console_, wide_.data() + offset, static_cast<DWORD>(units - offset),
                               &done, nullptr) ||
                done == 0) {
                return false;
            }
        }
        // A failed conversion returns 0 units, which skips the loop and is reported here as a
        // failed write.
        return units > 0;
    }

    HANDLE console_;
    std::array<char, 4096> buffer_{};
    std::array<wchar_t, 4096> wide_{};
};

// GetConsoleMode succeeds only for a console handle, so a file or a pipe gives nullopt, as does a
// process without that standard handle.
std::optional<HANDLE> consoleOf(DWORD standardHandle) {
    const HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) {
        return std::nullopt;
    }
    return handle;
}

// A stream on the console if the standard handle is one; the C++ standard stream otherwise.
class ConsoleStream {
  public:
    ConsoleStream(DWORD standardHandle, std::ostream& redirected, bool unbuffered)
        : redirected_(redirected) {
        if (const auto console = consoleOf(standardHandle)) {
            buffer_.emplace(*console);
            stream_.emplace(&*buffer_);
            if (unbuffered) {
                // Flushes after each output operation, as std::cerr does, so that messages don't
                // wait in the buffer.
                stream_->setf(std::ios::unitbuf);
            }
        }
    }
    ~ConsoleStream() {
        if (stream_) {
            stream_->flush();
        }
    }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

    std::ostream& get() { return stream_ ? *stream_ : redirected_; }

  private:
    std::ostream& redirected_;
    // Declared before `stream_`, which points to it, and so destroyed after it.
    std::optional<ConsoleBuffer> buffer_;
    std::optional<std::ostream> stream_;
};

}  // namespace

struct StandardStreams::Consoles {
    ConsoleStream out{STD_OUTPUT_HANDLE, std::cout, false};
    ConsoleStream err{STD_ERROR_HANDLE, std::cerr, true};
};

std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> texts;
    for (int i = 1; arguments != nullptr && i < count; ++i) {
        const std::wstring_view argument(arguments[i]);
        // wchar_t is 16 bits on Windows, so each unit is copied unchanged into a char16_t and
        // surrogate pairs stay intact for the conversion.
        texts.push_back(text::utf8FromUtf16(std::u16string(argument.begin(), argument.end())));
    }
    // LocalFree accepts null, so a failed CommandLineToArgvW needs no branch: the loop is skipped
    // and the list is empty.
    LocalFree(arguments);
    return texts;
}

unsigned usableProcessors() {
    // The mask covers the processor group the process started in, which is all of them on
    // a machine of at most 64.
    DWORD_PTR processMask = 0;
    DWORD_PTR systemMask = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) &&
        processMask != 0) {
        // One bit per processor: a mask of 0b1011 gives 3.
        return static_cast<unsigned>(std::popcount(static_cast<std::uintptr_t>(processMask)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

StandardStreams::StandardStreams() {
    for (FILE* file : {stdin, stdout, stderr}) {
        _setmode(_fileno(file), _O_BINARY);
    }
    consoles_ = std::make_unique<Consoles>();
}

StandardStreams::~StandardStreams() = default;

std::istream& StandardStreams::in() {
    return std::cin;
}

std::ostream& StandardStreams::out() {
    return consoles_->out.get();
}

std::ostream& StandardStreams::err() {
    return consoles_->err.get();
}

}  // namespace korvelin::platform
