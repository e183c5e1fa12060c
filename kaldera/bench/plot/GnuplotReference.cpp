/*
 * Writes a gnuplot script next to the output path, runs it through a pipe and takes the seconds
 * per plot from what it prints. The script does the timing itself, so the C++ side only has to
 * find the number in the text.
 */
#include "GnuplotReference.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::optional<double> TimeGnuplotTrig(const std::string& terminal, int samples, int halfWidth,
                                      int halfHeight, const std::string& path, int repeats) {
    const std::string scriptPath = path + ".gp";
    {
        // The inner block closes the stream, so the whole script is in the file before gnuplot
        // opens it.
        std::ofstream script(scriptPath);
        script << "set terminal " << terminal << "\n"
               << "set samples " << samples << "\n"
               << "set xrange [" << -halfWidth << ":" << halfWidth << "]\n"
               << "set yrange [" << -halfHeight << ":" << halfHeight << "]\n"
               << "set grid\nunset key\n"
               << "t0 = time(0.0)\n"
               << "do for [i=1:" << repeats << "] {\n"
               << "  set output '" << path << "'\n"
               << "  plot sin(x) lc rgb '#000080', cos(x) lc rgb '#800000', "
                  "tan(x) lc rgb '#008080'\n"
               << "  unset output\n"
               << "}\n"
               << "print sprintf('%.6f', (time(0.0) - t0) / " << repeats << ")\n";
    }
    // Error output joins the same pipe, so the text read below can hold messages besides the time.
    const std::string command = "gnuplot '" + scriptPath + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    std::istringstream lines(output);
    std::string line;
    std::optional<double> seconds;
    while (std::getline(lines, line)) {
        char* end = nullptr;
        const double value = std::strtod(line.c_str(), &end);
        // strtod leaves end at the start when a line does not begin with a number, which skips
        // messages. The last numeric line wins, and the script prints its time last.
        if (end != line.c_str()) {
            seconds = value;
        }
    }
    std::remove(scriptPath.c_str());
    return seconds;
}
