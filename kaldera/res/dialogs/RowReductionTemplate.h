#pragma once

#include "DialogTemplate.h"

#include <string>

// The pieces of the Gaussian Elimination and Matrix Inverse templates (dialog units).

// A size list with its label: a framed static of width labelWidth at labelX with the text on
// it, right before the list of id listId at listX, so that the text labels the list for
// screen readers.
std::vector<DialogControl> SizeList(const std::string& label, int labelX, int labelWidth,
                                    int listId, int listX, int listWidth, int droppedHeight);

// The template of one of the two tools: its controls at the top and the buttons "OK",
// "Result", "Step" and "Help" along the bottom; the grids and the status line are made at
// run time.
DialogTemplate RowReductionTemplate(int id, const std::string& caption,
                                    std::vector<DialogControl> topControls);
