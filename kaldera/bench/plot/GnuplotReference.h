#pragma once

#include <optional>
#include <string>

// Times gnuplot drawing A sin(x), A cos(x) and A tan(x) into a PNG of the given size, with
// the given number of samples a curve over the same x and y ranges as a plot window. The
// time is measured inside one gnuplot process (start-up excluded) over several plots.
// Returns seconds per plot, or nothing when gnuplot is missing or fails.
std::optional<double> TimeGnuplotTrig(int width, int height, int samples, int halfWidth,
                                      int halfHeight, const std::string& pngPath, int repeats);
