#include "CommandDispatch.h"

#include "AlgebraSolvers.h"
#include "ChainRule.h"
#include "Conversions.h"
#include "Electronics.h"
#include "Listings.h"

#include <string>

namespace ksolve {

namespace {

struct Command {
    std::string_view keyword;
    int (*run)(CSolverConsole&);
};

// In the order the keywords are compared.
constexpr Command Commands[] = {
    {"CRAMER2", RunCramer2},
    {"CRAMER3", RunCramer3},
    {"QUAD", RunQuad},
    {"LINEAR", RunLinear},
    {"HELP", ShowHelp},
    {"POLY", RunPoly},
    {"FTOC", RunFahrenheitToCelsius},
    {"CTOF", RunCelsiusToFahrenheit},
    {"CTOK", RunCelsiusToKelvin},
    {"STAT", RunStat},
    {"CHAIN", RunChain},
    {"TAN", RunTangent},
    {"SIN", RunSine},
    {"COS", RunCosine},
    {"LOG", RunNaturalLog},
    {"ECPARAL", RunCapacitorsInParallel},
    {"ECSERIES", RunCapacitorsInSeries},
    {"EES", RunCapacitorEnergy},
    {"ERESON", RunResonantFrequency},
    {"RTOP", RunRectangularToPolar},
    {"PTOR", RunPolarToRectangular},
    {"AMORT", RunAmort},
};

} // namespace

int RunCommand(std::string_view parameter, CSolverConsole& io) {
    std::string keyword(parameter);
    for (char& c : keyword) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // Keywords are distinct, so at most one matches; every solver's status ends the program
    // (STAT's 0 is the status the start-up gives after it returns).
    for (const Command& command : Commands) {
        if (keyword == command.keyword) {
            return command.run(io);
        }
    }
    return 0;
}

int RunKsolve(std::span<const std::string_view> parameters, CSolverConsole& io) {
    if (parameters.empty()) {
        return ShowNoParameters(io);
    }
    return RunCommand(parameters.front(), io);
}

} // namespace ksolve
