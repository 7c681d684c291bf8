// Runs one or more programs, interleaved, a number of times each, and prints per program the
// median wall time, the median peak resident memory and, with --frame, the median time from
// start to the first shown frame, which the program reports through a pipe (first_frame.cpp).
//
//   bench_measure [--warmup N] [--repeat N] [--input FILE] [--frame] PROGRAM ARGS...
//                 [:: PROGRAM ARGS...]
//
// One line per program, TAB-separated: seconds, peak KiB, first-frame seconds (or "-").
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Starts each program as a child process, times it and prints medians. parse turns the command
// line into Options, and main passes each program to runOnce, first for the discarded warm-up
// rounds and then for the recorded ones. runOnce forks, lets execInChild become the program, reads
// the frame moment if asked and reaps the child before the next one starts, so programs never run
// side by side. Failures in the parent go through fail, and since rows are printed only after the
// last run, a failed measurement leaves no partial table.
constexpr int kFrameTimeoutMs = 60000;

// After parse there is at least one program and none is empty, so program[0] exists for the code
// that runs them.
struct Options {
    int warmup = 0;
    int repeat = 1;
    std::string input = "/dev/null";
    bool frame = false;
    std::vector<std::vector<std::string>> programs;
};

// frameSeconds stays 0 without --frame, and main then prints "-" in its place.
struct Run {
    double seconds = 0;
    long peakKib = 0;
    double frameSeconds = 0;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_measure: %s\n", what.c_str());
    std::exit(1);
}

// Processes on one machine share this clock, so a moment written by the child can be compared with
// the parent's start, and setting the wall clock does not disturb it.
std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    // Options are read only up to the first other argument; from there on, even "--frame" belongs
    // to the program being measured.
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--warmup" && i + 1 < argc) {
            options.warmup = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--repeat" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so the lower bound turns it into one run;
            // median needs at least one value.
            options.repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--input" && i + 1 < argc) {
            options.input = argv[++i];
        } else if (arg == "--frame") {
            options.frame = true;
        } else {
            break;
        }
    }
    // "a 1 :: b" becomes {a, 1} and {b}. A "::" at either end or two in a row leave an empty list,
    // as does naming no program, and the check below refuses it.
    options.programs.emplace_back();
    for (; i < argc; ++i) {
        if (std::string_view(argv[i]) == "::") {
            options.programs.emplace_back();
        } else {
            options.programs.back().emplace_back(argv[i]);
        }
    }
    for (const auto& program : options.programs) {
        if (program.empty()) {
            fail(
                "usage: bench_measure [--repeat N] [--input FILE] [--frame] PROGRAM ARGS... "
                "[:: PROGRAM ARGS...]");
        }
    }
    return options;
}

// Runs in the forked child and never returns. It leaves by _exit, which skips the exit handlers
// and the stdio buffers copied from the parent.
[[noreturn]] void execInChild(const std::vector<std::string>& program, const Options& options,
                              int frameFd) {
    // Opened anew for each run, so every program reads the input from its beginning.
    const int in = open(options.input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) {
        _exit(126);
    }
    // The descriptor is -1 without --frame. Otherwise it stays open across execv, since pipe does
    // not mark it close-on-exec.
    if (frameFd >= 0) {
        setenv("KORVELIN_FIRST_FRAME_FD", std::to_string(frameFd).c_str(), 1);
    }
    std::vector<char*> argv;
    for (const auto& arg : program) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // execv does not search PATH, so the program must be given by its path.
    execv(argv[0], argv.data());
    _exit(127);
}

// The moment, in CLOCK_MONOTONIC nanoseconds, that the program wrote to the pipe.
std::optional<std::int64_t> readFrameMoment(int fd) {
    pollfd watch{fd, POLLIN, 0};
    // A program that ends without reporting closes the last write end, which wakes poll; the read
    // then gets 0 bytes and the wait ends before the timeout.
    if (poll(&watch, 1, kFrameTimeoutMs) <= 0) {
        return std::nullopt;
    }
    std::int64_t moment = 0;
    if (read(fd, &moment, sizeof moment) != static_cast<ssize_t>(sizeof moment)) {
        return std::nullopt;
    }
    return moment;
}

Run runOnce(const std::vector<std::string>& program, const Options& options) {
    int pipeFds[2] = {-1, -1};
    if (options.frame && pipe(pipeFds) != 0) {
        fail("pipe: " + std::string(std::strerror(errno)));
    }
    // Taken before fork, so creating the process and loading the program count in both times.
    const std::int64_t start = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        fail("fork: " + std::string(std::strerror(errno)));
    }
    if (child == 0) {
        if (options.frame) {
            close(pipeFds[0]);
        }
        execInChild(program, options, pipeFds[1]);
    }
    Run run;
    if (options.frame) {
        // The parent's copy of the write end must be closed, or the pipe would never report its
        // end when the child dies.
        close(pipeFds[1]);
        const auto moment = readFrameMoment(pipeFds[0]);
        close(pipeFds[0]);
        if (!moment) {
            // fail ends this process, so the child is stopped and reaped first.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            fail(program[0] + " showed no frame");
        }
        run.frameSeconds = static_cast<double>(*moment - start) / 1e9;
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage for children would give the largest peak
    // of all runs so far.
    if (wait4(child, &status, 0, &usage) != child) {
        fail("wait4: " + std::string(std::strerror(errno)));
    }
    run.seconds = static_cast<double>(monotonicNanoseconds() - start) / 1e9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program[0] + " did not exit with status 0");
    }
    run.peakKib = usage.ru_maxrss;
    return run;
}

// Sorts its own copy. For an even count it takes the upper of the two middle values: of 4 values,
// the one at index 2.
template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    // Unrecorded runs first, so that caches and the window system are warm for every program.
    for (int r = 0; r < options.warmup; ++r) {
        for (const auto& program : options.programs) {
            runOnce(program, options);
        }
    }
    std::vector<std::vector<Run>> runs(options.programs.size());
    // Interleaved, so that a slower moment of the machine weighs on every program alike.
    for (int r = 0; r < options.repeat; ++r) {
        for (std::size_t p = 0; p < options.programs.size(); ++p) {
            runs[p].push_back(runOnce(options.programs[p], options));
        }
    }
    // Each column gets its own median, so the figures of one row may come from different runs.
    for (const auto& programRuns : runs) {
        std::vector<double> seconds, frames;
        std::vector<long> peaks;
        for (const Run& run : programRuns) {
            seconds.push_back(run.seconds);
            peaks.push_back(run.peakKib);
            frames.push_back(run.frameSeconds);
        }
        if (options.frame) {
            std::printf("%.6f\t%ld\t%.6f\n", median(seconds), median(peaks), median(frames));
        } else {
            std::printf("%.6f\t%ld\t-\n", median(seconds), median(peaks));
        }
    }
    return 0;
}
