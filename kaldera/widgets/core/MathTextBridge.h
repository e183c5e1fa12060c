#pragma once

#include "CDC.h"

#include <string_view>

// The two text routines a framed static needs from the equation-text library, in one place.
void DrawFrameMathText(CDC& dc, const CRect& rect, std::string_view text); // centred
CFont SmallHelvFont();                                                     // "Helv" 7 x 4
