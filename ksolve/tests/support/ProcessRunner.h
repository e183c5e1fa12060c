#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ksolve::test {

struct ProcessResult {
    std::string output; // standard output only
    std::string errors; // standard error
    int status = -1;    // exit status, or -1 when ended by a signal
    int signal = 0;     // the signal that ended it, if any
    bool timedOut = false;
    long peakResidentKb = 0; // the most memory the program held, as the system counts it
};

// Where the program's standard output goes.
enum class TOutput {
    Collected,  // a pipe read into ProcessResult::output
    DevFull,    // /dev/full: every write fails with "no space left"
    Closed,     // no descriptor at all
    ClosedPipe, // a pipe whose reading end is closed: every write fails with a broken pipe
};

struct ProcessOptions {
    std::vector<std::string> environment; // additions, NAME=VALUE
    TOutput output = TOutput::Collected;
    std::size_t inputRepeats = 1; // the input is written this many times, then closed
    int timeoutMs = 5000;
};

// Runs the program with the arguments, feeds it the input on a pipe and closes the pipe, and
// collects standard output and standard error. A program still running after timeoutMs is
// killed (a guard against hangs, not a speed measurement).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         std::string_view input, const ProcessOptions& options);

inline ProcessResult RunProcess(const std::string& program,
                                const std::vector<std::string>& arguments, std::string_view input,
                                const std::vector<std::string>& environment, int timeoutMs = 5000) {
    ProcessOptions options;
    options.environment = environment;
    options.timeoutMs = timeoutMs;
    return RunProcess(program, arguments, input, options);
}

} // namespace ksolve::test
