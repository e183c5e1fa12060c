/*
 * Calculates total capacitance in parallel and in series, the energy in a capacitor and a resonant
 * frequency. The two circuit solvers share the count prompt, the prompt for each capacitor and the
 * closing line, and keep a running total in a Real48 that is rounded at every step. Where a value
 * is going to be a divisor, it is read through ReadNonZeroReal.
 */
#include "Electronics.h"

#include "console/CSolverConsole.h"
#include "number/Arithmetic.h"

#include <array>
#include <numbers>

namespace ksolve {

namespace {

constexpr int MaxCapacitors = 100;

// The count prompt; a count above the limit is answered by reading another one.
int ReadCapacitorCount(CSolverConsole& io) {
    io.Write("Enter the total number of capacitors in the circuit(100 = max) : ");
    int count = io.ReadInteger();
    // The callers index arrays of MaxCapacitors + 1 elements with this count, so the upper bound
    // must hold. Zero and negative counts are returned as they are; the callers' loops then do not
    // run.
    while (count > MaxCapacitors) {
        count = io.ReadInteger();
    }
    return count;
}

void WriteCapacitorPrompt(CSolverConsole& io, int index) {
    io.Write("Enter capacitor ");
    io.WriteInteger(index);
    io.Write(" (in farads) : ");
}

void WriteTotal(CSolverConsole& io, Real48 total) {
    io.WriteLine();
    io.Write("The total capacitance is ");
    io.WriteReal(total, 10, 4);
    io.WriteLine(" farads.");
}

// Reads reals until one is not zero, without asking again.
Real48 ReadNonZeroReal(CSolverConsole& io) {
    // The value is rounded before the test, so an entry too small for the format counts as zero
    // and is read again.
    Real48 value = io.ReadReal();
    while (value == 0.0L) {
        value = io.ReadReal();
    }
    return value;
}

} // namespace

int RunCapacitorsInParallel(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Total Capacitance (Parallel) in a circuit(in farads).");
    io.WriteLine();
    const int count = ReadCapacitorCount(io);
    io.WriteLine();
    std::array<Real48, MaxCapacitors + 1> capacitance; // indices 1..100
    Real48 total = 0.0L;
    // Parallel capacitances simply add up: 2 and 3 farads give 5. Without any capacitors the total
    // stays 0.
    for (int i = 1; i <= count; ++i) {
        WriteCapacitorPrompt(io, i);
        capacitance[i] = io.ReadReal();
        total = total + capacitance[i];
    }
    WriteTotal(io, total);
    return 1;
}

int RunCapacitorsInSeries(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Total Capacitance(Series) in a circuit(in farads).");
    io.WriteLine();
    const int count = ReadCapacitorCount(io);
    io.WriteLine();
    std::array<Real48, MaxCapacitors + 1> capacitance; // indices 1..100
    Real48 sum = 0.0L;
    for (int i = 1; i <= count; ++i) {
        WriteCapacitorPrompt(io, i);
        capacitance[i] = ReadNonZeroReal(io);
        // Series capacitances add as reciprocals, which is why zero is refused on entry. For 4 and
        // 4 farads the sum is 0.25 + 0.25 = 0.5 and the total 1 / 0.5 = 2.
        sum = sum + Divide(1, capacitance[i]);
    }
    // With no capacitors the sum is still 0, so the reciprocal is skipped and the total reported
    // as 0.
    const Real48 total = count > 0 ? Real48(Divide(1, sum)) : Real48(0.0L);
    WriteTotal(io, total);
    return 1;
}

int RunCapacitorEnergy(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for energy stored in a capacitor, using : ");
    io.WriteLine("W(energy) = (capacitance(farads)) * (applied voltage)² / 2 ");
    io.WriteLine();
    io.WriteLine("You will need to enter the capacitance(C) and applied voltage(E)(in volts).");
    io.WriteLine();
    io.Write("Enter capacitance(farads): ");
    const Real48 capacitance = io.ReadReal();
    io.Write("Enter applied voltage(volts): ");
    const Real48 voltage = io.ReadReal();
    io.WriteLine();
    // For 2 farads and 3 volts: 2 * 9 / 2 = 9 joules.
    const Real48 energy = capacitance * IntPower(voltage, 2) / 2;
    io.Write("The stored energy in joules(watt-seconds) is : ");
    io.WriteReal(energy, 12, 3);
    io.WriteLine();
    io.WriteLine();
    return 1;
}

int RunResonantFrequency(CSolverConsole& io) {
    constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;
    io.ShowBanner();
    io.WriteLine("Solve for resonant frequency(in Hz), given the formula :");
    io.WriteLine(" resonant freq = 1 / ((2 * pi * (√(L * C))), where ");
    io.WriteLine("L = inductance(henries), C = capacitance(farads) and pi = 3.1415");
    io.WriteLine("You will be asked to enter the L and C values.");
    io.WriteLine();
    io.Write("Enter L(henries) : ");
    const Real48 inductance = ReadNonZeroReal(io);
    io.Write("Enter C(farads) : ");
    const Real48 capacitance = ReadNonZeroReal(io);
    // Neither factor is 0, and the product of two stored reals cannot underflow in long double, so
    // the divisor is not 0 either. The calculation uses pi in full long double precision, not the
    // 3.1415 shown in the text. For L = 1 and C = 1 the result is 1 / (2 * pi), printed as 0.1592.
    const Real48 frequency = Divide(1, SquareRoot(inductance * capacitance) * TwoPi);
    io.WriteLine();
    io.Write("The resonant frequency is ");
    io.WriteReal(frequency, 12, 4);
    io.WriteLine("Hz");
    io.WriteLine();
    return 1;
}

} // namespace ksolve
