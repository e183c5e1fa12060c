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

#include <optional>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace ksolve;
    const bool utf8 = ConsoleUsesUtf8();
    COutputBuffer output(STDOUT_FILENO);
    CFdLineReader input(STDIN_FILENO);
    CPlainConsole plain(input, output);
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
        status = RunKsolve(parameters, io);
    } catch (const CRuntimeError& error) {
        io.WriteRuntimeError(error);
        status = error.Code();
    } catch (const CEndOfInput&) {
        status = 1;
    }
    io.Flush();
    return status;
}
