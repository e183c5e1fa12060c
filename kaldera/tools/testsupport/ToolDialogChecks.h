#pragma once

#include "CPlotWnd.h"
#include "CToolDialog.h"
#include "FractionIds.h"
#include "PlotTestSupport.h"

#include <string>
#include <utility>
#include <vector>

// Helpers of the tool dialog tests.

// Presses Plot and makes the plot window's client area 400 x 328 pixels, so that the origin
// of the plot lies at (200, 178); null when no plot window opened.
CPlotWnd* OpenPlot(CToolDialog& dialog);

// The text of the plot's printout, printed onto a PDF file (a failure when it does not print).
std::string PrintedText(CPlotWnd& plot);

// The field of a letter of F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n).
constexpr int FractionField(char letter) {
    return IDC_FRACTION_A + (letter - 'a');
}

// Expects what a screen reader calls the controls of a tool of the rational function: the
// fields a .. n by their letters, Initial X, Increment and the three buttons by their names,
// and the further controls given.
void ExpectFractionToolNames(CDialog& dialog,
                             const std::vector<std::pair<int, std::string>>& further);
