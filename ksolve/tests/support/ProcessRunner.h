#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ksolve::test {

struct ProcessResult {
    std::string output; // standard output only
    int status = -1;    // exit status, or -1 when ended by a signal
    int signal = 0;     // the signal that ended it, if any
    bool timedOut = false;
};

// Runs the program with the arguments and environment additions (NAME=VALUE), feeds it
// the input on a pipe and closes the pipe, and collects standard output. A program still
// running after timeoutMs is killed (a guard against hangs, not a speed measurement).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         std::string_view input, const std::vector<std::string>& environment,
                         int timeoutMs = 5000);

} // namespace ksolve::test
