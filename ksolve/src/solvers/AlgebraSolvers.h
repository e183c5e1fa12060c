#pragma once

namespace ksolve {

class CSolverConsole;

// Each returns the program's exit status: 1, except STAT run to its end (0).
int RunQuad(CSolverConsole& io);
int RunLinear(CSolverConsole& io);
int RunPoly(CSolverConsole& io);
int RunCramer2(CSolverConsole& io);
int RunCramer3(CSolverConsole& io);
int RunStat(CSolverConsole& io);
int RunAmort(CSolverConsole& io);

} // namespace ksolve
