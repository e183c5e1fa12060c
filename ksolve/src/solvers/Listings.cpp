/*
 * Prints the two keyword menus, one for a start without parameters and one for help, from a single
 * shared table of lines. Both clear the screen, show the banner, write the first part of the
 * table, wait in Pause and then write the rest. They differ only in where the table is split and
 * in the text around it. Each returns 1 as the exit status.
 */
#include "Listings.h"

#include "console/CSolverConsole.h"

#include <string_view>

namespace ksolve {

namespace {

// The order matters: WriteListing addresses these entries by position, so adding or removing one
// shifts the ranges in both callers. Their last number, 21, is the number of entries.
constexpr std::string_view ListingLines[] = {
    "Enter KSOLVE QUAD , to solve quadratic equations.",
    "Enter KSOLVE STAT, to solve statistical function.",
    "Enter KSOLVE LINEAR, to solve linear functions.",
    "Enter KSOLVE CHAIN, to solve Chain Rule functions.",
    "Enter KSOLVE POLY, to solve polynomial functions.",
    "Enter KSOLVE RTOP, to solve Rectangular to Polar conversions.",
    "Enter KSOLVE PTOR, to solve Polar to Rectangular conversions.",
    "Enter KSOLVE SIN, to solve for the sine of an angle(in degrees).",
    "Enter KSOLVE COS, to solve for the cosine of an angle(in degrees).",
    "Enter KSOLVE TAN, to solve for the tangent of an angle(in degrees).",
    "Enter KSOLVE FTOC, to solve for Fahrenheit to Celsius degree conversion.",
    "Enter KSOLVE CTOF, to solve for Celsius to Fahrenheit degree conversion.",
    "Enter KSOLVE CTOK, to solve for Celsius to Kelvin degree conversion.",
    "Enter KSOLVE CRAMER2, to solve for 2nd order Cramer's rule.",
    "Enter KSOLVE CRAMER3, to solve for 3rd order Cramer's rule.",
    "Enter KSOLVE ECPARAL, to solve for Electronic capacitance in parallel.",
    "Enter KSOLVE ECSERIES, to solve for Electronic capacitance in series.",
    "Enter KSOLVE EES, to solve for energy stored by a capacitor(in joules).",
    "Enter KSOLVE ERESON, to solve for resonance(resonant) frequency(in Hz).",
    "Enter KSOLVE LOG, to solve for the natural logarithm of a number.",
    "Enter KSOLVE HELP, to get this.",
};

// Writes listing lines first to last, numbered from 1.
void WriteListing(CSolverConsole& io, int first, int last) {
    // Both ends are inclusive and must lie within 1 to 21, as no check is made here; 13 to 21
    // writes nine lines, from index 12 to index 20.
    for (int line = first; line <= last; ++line) {
        io.WriteLine(ListingLines[line - 1]);
    }
}

} // namespace

int ShowNoParameters(CSolverConsole& io) {
    io.ClearScreen();
    io.ShowBanner();
    io.WriteLine();
    io.WriteLine("No Parameters found. Please select from one of the following:");
    io.WriteLine();
    WriteListing(io, 1, 12);
    io.Pause();
    WriteListing(io, 13, 21);
    io.WriteLine();
    return 1;
}

int ShowHelp(CSolverConsole& io) {
    io.ClearScreen();
    io.ShowBanner();
    io.WriteLine();
    // The first part ends with CTOK, one line later than in ShowNoParameters, so the second part
    // has to start at 14.
    WriteListing(io, 1, 13);
    io.Pause();
    WriteListing(io, 14, 21);
    io.WriteLine("For technical support, questions or comments, please contact:");
    io.WriteLine("   The Kaldera developers, through the issue tracker of the project");
    io.WriteLine("   that published these sources; README.md there tells how to build,");
    io.WriteLine("   run and test this program.");
    io.WriteLine();
    io.WriteLine();
    return 1;
}

} // namespace ksolve
