#pragma once

namespace ksolve {

class CSolverConsole;

// The electronics formulas; each returns the exit status 1.
int RunCapacitorsInParallel(CSolverConsole& io);
int RunCapacitorsInSeries(CSolverConsole& io);
int RunCapacitorEnergy(CSolverConsole& io);
int RunResonantFrequency(CSolverConsole& io);

} // namespace ksolve
