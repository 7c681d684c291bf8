// The Windows side of run_program.h: CreateProcessW with inherited handles as the standard
// streams, the texts turned from UTF-8 into UTF-16 on the way in.
#include <windows.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "run_program.h"
#include "run_program_files.h"

namespace korvelin::test {

namespace {

constexpr DWORD guardMilliseconds = 30000;

// Reads the thread's last error itself, so it has to follow the Windows call directly, with no
// other call between them to overwrite the code.
void check(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string(what) + " failed, error " +
                                 std::to_string(GetLastError()));
    }
}

// Converts in two passes: the first, without a buffer, only counts the UTF-16 units, the second
// fills them in. "\xD0\xB1", two bytes, becomes one unit. Empty text returns early because
// MultiByteToWideChar treats a length of zero as an error.
std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int length = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), units);
    return text;
}

// The quoting CommandLineToArgvW and the C runtime undo: backslashes are literal unless they
// come before a quotation mark, where each is doubled and the mark escaped.
std::wstring quotedArgument(const std::wstring& argument) {
    // Quoting even plain words keeps an empty argument alive as "" and keeps spaces inside one
    // argument.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // The run of backslashes is held back until the next character decides its meaning. One
        // backslash before a quotation mark gives 2 * 1 + 1 = 3 and then the mark; one before a
        // letter stays one.
        const std::size_t copies = c == L'"' ? 2 * backslashes + 1 : backslashes;
        quoted.append(copies, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring commandLine(const Command& command, const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::vector<std::string>* words : {&command, &arguments}) {
        for (const std::string& word : *words) {
            // Each quoted word has at least its two marks, so the line is empty only before the
            // first word, which gets no space in front.
            line += (line.empty() ? L"" : L" ") + quotedArgument(wide(word));
        }
    }
    return line;
}

bool isLocaleVariable(std::wstring_view entry) {
    return entry.starts_with(L"LC_") || entry.starts_with(L"LANG=") ||
           entry.starts_with(L"LANGUAGE=") || entry.starts_with(L"LOCPATH=");
}

// The block CreateProcessW takes: NAME=value entries, each ended by a NUL, then one more NUL.
std::wstring environmentBlock(const std::vector<std::string>& additions) {
    std::wstring block;
    wchar_t* const strings = GetEnvironmentStringsW();
    // The entries lie end to end, so stepping over one and its NUL reaches the next; an empty
    // entry marks the end.
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        if (!isLocaleVariable(entry)) {
            block.append(entry).push_back(L'\0');
        }
    }
    FreeEnvironmentStringsW(strings);
    // Added after the filter, so a test may set a locale variable of its own.
    for (const std::string& addition : additions) {
        block.append(wide(addition)).push_back(L'\0');
    }
    block.push_back(L'\0');
    return block;
}

// Sole owner of a handle, closed on destruction. Both null and INVALID_HANDLE_VALUE count as
// holding nothing, since Windows calls differ in which of them reports failure.
class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    // Gives up ownership: the caller must close the handle from here on.
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }

  private:
    HANDLE handle_;
};

// TRUE lets a child started with handle inheritance receive the handle; without it the standard
// streams set in startChild would mean nothing there.
SECURITY_ATTRIBUTES inheritable() {
    return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

bool isDirectory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A directory opens too (with backup semantics), so that a test can hand the child a stream
// that can be neither read nor written.
Handle openForChild(const std::string& path, DWORD access, DWORD creation) {
    const std::wstring name = wide(path);
    SECURITY_ATTRIBUTES attributes = inheritable();
    // An existing directory can be neither created nor truncated, so it overrides CREATE_ALWAYS
    // with OPEN_EXISTING, and CreateFileW opens a directory only with the backup flag.
    const bool directory = isDirectory(name);
    const HANDLE handle =
        CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &attributes, directory ? OPEN_EXISTING : creation,
                    directory ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL, nullptr);
    check(handle != INVALID_HANDLE_VALUE, "CreateFileW");
    return Handle(handle);
}

// The returned process handle belongs to the caller, who passes it on to waitForExit to be closed.
// The three stream handles stay the caller's and must be inheritable.
HANDLE startChild(const Command& command, const ProgramSetup& setup, HANDLE input, HANDLE output,
                  HANDLE error) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    // Kept in a variable because CreateProcessW wants a command line buffer that it may write to.
    std::wstring line = commandLine(command, setup.arguments);
    std::wstring environment = environmentBlock(setup.environment);
    PROCESS_INFORMATION process{};
    // Under a loaded wine a new process now and then dies before it has started, and wine
    // reports that as ERROR_INTERNAL_ERROR; the program under test never ran, so start it again.
    constexpr int attempts = 5;
    bool started = false;
    // Only that one error is tried again; others leave at once. The pauses are 200, 400, 600 and
    // 800 ms, so five failed attempts add two seconds before the check below throws.
    for (int attempt = 1; !started; ++attempt) {
        // With no application name, the program is taken from the first quoted word of the line.
        // The environment flag is needed because the block is UTF-16.
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                 CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS, environment.data(),
                                 nullptr, &startup, &process);
        if (started || GetLastError() != ERROR_INTERNAL_ERROR || attempt == attempts) {
            break;
        }
        Sleep(200 * attempt);
    }
    check(started, "CreateProcessW");
    CloseHandle(process.hThread);
    return process.hProcess;
}

// Waits without a time limit and closes the handle, which must not be used again afterwards.
int waitForExit(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    check(GetExitCodeProcess(process, &code), "GetExitCodeProcess");
    CloseHandle(process);
    return static_cast<int>(code);
}

// A pipe whose end for the child is inherited and whose end for the test is not.
struct Pipe {
    Handle childEnd;
    Handle testEnd;

    explicit Pipe(bool childReads) {
        SECURITY_ATTRIBUTES attributes = inheritable();
        HANDLE read = nullptr;
        HANDLE write = nullptr;
        check(CreatePipe(&read, &write, &attributes, 0), "CreatePipe");
        // `childReads` is true for the child's input and false for its output; it decides which
        // end goes to whom.
        childEnd.reset(childReads ? read : write);
        testEnd.reset(childReads ? write : read);
        // CreatePipe made both ends inheritable. If the child also got the writing end of its own
        // input, closing ours would not end that input.
        check(SetHandleInformation(testEnd.get(), HANDLE_FLAG_INHERIT, 0), "SetHandleInformation");
    }
};

}  // namespace

ProgramRun runProgram(const Command& command, const ProgramSetup& setup) {
    const detail::RunFiles files(setup);
    int exitCode = -1;
    {
        // The inner block closes these handles before collect() reads the files.
        const Handle input = openForChild(files.inputPath(), GENERIC_READ, OPEN_EXISTING);
        const Handle output = openForChild(files.outputPath(), GENERIC_WRITE, CREATE_ALWAYS);
        const Handle error = openForChild(files.errorPath(), GENERIC_WRITE, CREATE_ALWAYS);
        exitCode = waitForExit(startChild(command, setup, input.get(), output.get(), error.get()));
    }
    return files.collect(exitCode);
}

ProgramConversation::ProgramConversation(const Command& command, const ProgramSetup& setup) {
    // Both child ends close when these locals go out of scope. The output's writing end has to, or
    // this side would never notice that the child has closed it.
    Pipe input(true);
    Pipe output(false);
    process_ = startChild(command, setup, input.childEnd.get(), output.childEnd.get(),
                          GetStdHandle(STD_ERROR_HANDLE));
    // Released so that the destructors of the two pipes leave the ends kept for the conversation
    // open.
    toChild_ = input.testEnd.release();
    fromChild_ = output.testEnd.release();
}

ProgramConversation::~ProgramConversation() {
    if (process_ != nullptr) {
        finish();
    }
    CloseHandle(fromChild_);
}

void ProgramConversation::send(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteFile(toChild_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ||
            written == 0) {
            throw std::runtime_error("write to child failed");
        }
        rest.remove_prefix(written);
    }
}

std::string ProgramConversation::receiveLine() {
    // One deadline covers the whole line, however many pieces it comes in. It is looked at only
    // while the pipe is empty, so output already waiting is still read.
    const ULONGLONG deadline = GetTickCount64() + guardMilliseconds;
    for (;;) {
        if (auto line = detail::takeLine(pending_)) {
            return *line;
        }
        // Anonymous pipes have no waitable read with a time limit, so look before reading.
        DWORD available = 0;
        // Fails once the child's end is closed and the pipe drained, which ends the wait without
        // using up the guard time.
        if (!PeekNamedPipe(fromChild_, nullptr, 0, nullptr, &available, nullptr)) {
            return {};
        }
        if (available == 0) {
            if (GetTickCount64() > deadline) {
                return {};
            }
            Sleep(1);
            continue;
        }
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(fromChild_, buffer, sizeof buffer, &got, nullptr) || got == 0) {
            return {};
        }
        pending_.append(buffer, got);
    }
}

int ProgramConversation::finish() {
    // Closing the input first lets a child that reads to the end finish; the wait has no limit of
    // its own. The null process_ then keeps the destructor from finishing twice.
    CloseHandle(toChild_);
    toChild_ = nullptr;
    const int code = waitForExit(process_);
    process_ = nullptr;
    return code;
}

}  // namespace korvelin::test
