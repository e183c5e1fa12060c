#include "console/CEndOfInput.h"
#include "console/CFdLineReader.h"
#include "console/COutputBuffer.h"
#include "console/CPlainConsole.h"
#include "console/CRawMode.h"
#include "console/CSolverConsole.h"
#include "console/CTerminalConsole.h"
#include "console/TextEncoding.h"
#include "number/CRuntimeError.h"
#include "solvers/CommandDispatch.h"

#include <csignal>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int ReportOnStandardError(const ksolve::CRuntimeError& error) {
    const std::string line = ksolve::RuntimeErrorLine(error);
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    return error.Code();
}

// The line goes where the rest of the output went; when writing there is what failed, it
// goes to standard error instead, where it can still be read. Returns the exit status.
int EndWithRuntimeError(ksolve::CSolverConsole& io, const ksolve::CRuntimeError& error) {
    if (error.Code() == ksolve::CRuntimeError::DiskWriteError) {
        return ReportOnStandardError(error);
    }
    try {
        io.WriteRuntimeError(error);
        return error.Code();
    } catch (const ksolve::CRuntimeError& writeError) {
        return ReportOnStandardError(writeError);
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace ksolve;
    // A reader that has gone away makes a write fail with EPIPE, to be reported as the
    // failed write it is, instead of ending the program silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const bool utf8 = ConsoleUsesUtf8();
    COutputBuffer output(STDOUT_FILENO);
    CFdLineReader input(STDIN_FILENO);
    CPlainConsole plain(input, output, utf8);
    CTerminalConsole terminal(STDIN_FILENO, output, utf8);
    // Terminal behaviour only when both ends are a terminal; anything else is a transcript.
    const bool onTerminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    CConsole& console = onTerminal ? static_cast<CConsole&>(terminal) : plain;
    std::optional<CRawMode> singleKeyMode;
    if (onTerminal) {
        singleKeyMode.emplace(STDIN_FILENO); // restored when main returns, whatever the path
    }
    CSolverConsole io(console, utf8);

    const std::vector<std::string_view> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
    int status = 0;
    try {
        try {
            if (!parameters.empty() && parameters[0] == "--version") {
                io.WriteLine("ksolve " KALDERA_VERSION);
            } else {
                status = RunKsolve(parameters, io);
            }
        } catch (const CEndOfInput&) {
            status = 1;
        }
        io.Flush();
    } catch (const CRuntimeError& error) {
        status = EndWithRuntimeError(io, error);
    }
    return status;
}
