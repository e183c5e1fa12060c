#pragma once

namespace ksolve {

class CSolverConsole;

// The one-formula solvers; each returns the exit status 1.
int RunRectangularToPolar(CSolverConsole& io);
int RunPolarToRectangular(CSolverConsole& io);
int RunSine(CSolverConsole& io);
int RunCosine(CSolverConsole& io);
int RunTangent(CSolverConsole& io);
int RunFahrenheitToCelsius(CSolverConsole& io);
int RunCelsiusToFahrenheit(CSolverConsole& io);
int RunCelsiusToKelvin(CSolverConsole& io);
int RunNaturalLog(CSolverConsole& io);

} // namespace ksolve
