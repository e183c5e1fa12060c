#pragma once

namespace ksolve {

class CSolverConsole;

// The two keyword listings; both return the exit status 1.
int ShowNoParameters(CSolverConsole& io);
int ShowHelp(CSolverConsole& io);

} // namespace ksolve
