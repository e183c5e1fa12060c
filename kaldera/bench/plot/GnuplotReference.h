#pragma once

#include <optional>
#include <string>

// Times gnuplot drawing A sin(x), A cos(x) and A tan(x) with the given number of samples a
// curve over the same x and y ranges as a plot window, into the file at path with the given
// terminal ("pngcairo size 1920,1080", "pdfcairo size 7in,7in"). The time is measured inside
// one gnuplot process (start-up excluded) over several plots. Returns seconds per plot, or
// nothing when gnuplot is missing or fails.
std::optional<double> TimeGnuplotTrig(const std::string& terminal, int samples, int halfWidth,
                                      int halfHeight, const std::string& path, int repeats);
