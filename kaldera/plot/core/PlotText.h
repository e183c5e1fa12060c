#pragma once

// TEMPORARY stand-in for the shared number and text routines (kaldera/text), which are not in
// the tree yet. Same names and meanings; replaced by an include of the real headers as soon
// as they are committed. Kept in its own namespace so that it can never clash with them.

#include "CDC.h"

#include <string>
#include <string_view>

namespace plot_temporary_text {

extern int OverflowFlag;
extern int PrintWeight;
int ClampToScreen(double value);
CFont CreateHelvFont(CDC& dc, CFont& font, int height, int width);
void DrawMathText(CDC& dc, std::string_view text, int left, int top, int right, int bottom,
                  bool centre);
std::string LoadResString(int id);
void FormatResult(char* buffer, double value);

} // namespace plot_temporary_text

using plot_temporary_text::ClampToScreen;
using plot_temporary_text::CreateHelvFont;
using plot_temporary_text::DrawMathText;
using plot_temporary_text::FormatResult;
using plot_temporary_text::LoadResString;
using plot_temporary_text::OverflowFlag;
