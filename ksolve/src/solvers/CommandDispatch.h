#pragma once

#include <span>
#include <string_view>

namespace ksolve {

class CSolverConsole;

// The whole program after the console is set up: the listing without a keyword, otherwise
// the keyword's solver. Returns the exit status (run-time errors and the end of input
// arrive as exceptions, see CRuntimeError and CEndOfInput).
int RunKsolve(std::span<const std::string_view> parameters, CSolverConsole& io);

// Runs the solver whose keyword the parameter is, after upper-casing a to z; 0 for none.
int RunCommand(std::string_view parameter, CSolverConsole& io);

} // namespace ksolve
