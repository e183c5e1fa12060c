/*
 * Prints a plot on one page from top to bottom: the square graph, the white margins around it, the
 * axis numbers, the legend, then the title, equation and further lines. The running vertical
 * position is state.printPosition: PrintAxisLabels sets it below the numbers, and each PrintLine
 * starts there and moves it down. PrintLine also takes its left and right edges from
 * state.plotRect, so both fields must be set before the first text line.
 */
#include "PlotPrinting.h"

#include "PlotDrawing.h"
#include "PlotText.h"

#include <algorithm>
#include <string>

namespace {

// Writes text centred horizontally on x, with its top at y.
void TextCentredOn(CDC& dc, int x, int y, const std::string& text) {
    dc.TextOut(x - dc.GetTextExtent(text).cx / 2, y, text);
}

// Fine Plot: the x numbers on every k-th tick only, k the fewest ticks with room for the
// widest number (the one farthest left) and 2 pixels, so that no number touches the next.
int TicksPerXNumber(const CGraphState& state, const CRect& g, int tickStep, int labelStep,
                    CDC& dc) {
    // Counts the ticks PrintAxisLabels draws left of the axis, a tick on g.left itself not
    // included: with centreX 1000, g.left 200 and tickStep 100 it is 799 / 100 = 7. The division
    // needs tickStep above 0, which the caller has checked.
    const int ticks = std::max(0, (state.centreX - g.left - 1) / tickStep);
    return LinesPerLabel(dc.GetTextExtent(AxisNumberText("-", ticks * labelStep)).cx, tickStep);
}

} // namespace

// The same offset serves both directions, so on an upright page the remaining height is left below
// the graph for the numbers and text. A smaller side of 2400 and printSize 8 give a = 2380, side =
// 238 * 8 = 1904 and offset = 238.
CRect GetPrintRect(CDC& dc, int printSize) {
    const int a = std::min(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)) - 20;
    const int side = (a / 10) * printSize;
    const int offset = (a - side) / 2;
    return CRect{offset, offset, offset + side, offset + side};
}

void MaskMargins(CDC& dc, const CRect& g) {
    ResetMapping(dc);
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    // A printer cannot print outside its printable area, but a PDF page can: the masks reach
    // a page size beyond every edge of the printable area, over the page's margins too.
    const int outerLeft = -width;
    const int outerTop = -height;
    const int outerRight = 2 * width;
    const int outerBottom = 2 * height;
    const CBrush previousBrush = dc.SelectObject(CBrush::Stock(WHITE_BRUSH));
    // Rectangle outlines with the current pen, so the pen must be white too, or each mask would
    // leave a frame.
    const CPen previousPen = dc.SelectObject(CPen::Stock(WHITE_PEN));
    // The masks stay at least a pixel outside the graph, so that a line on its edge is kept. The
    // left and right ones run the full height and cover the corners.
    dc.Rectangle(outerLeft, outerTop, g.left - 1, outerBottom);
    dc.Rectangle(g.left, g.bottom + 1, g.right, outerBottom);
    dc.Rectangle(g.right + 1, outerTop, outerRight, outerBottom);
    dc.Rectangle(outerLeft, outerTop, g.right, g.top - 1);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}

void PrintAxisLabels(CGraphState& state, const CRect& g, CDC& dc) {
    if (!state.drawGrid) {
        // Without a grid there are no numbers, but PrintLine still needs a position to start from.
        state.printPosition = g.bottom + 35;
        return;
    }
    ResetMapping(dc);
    const int w3 = dc.GetTextExtent("123").cx;
    // A number at every n-th grid line, n grid lines being about as wide as "123". Grid lines
    // wider apart than "123" (n = 0), or no grid lines at all, get no numbers.
    const int n = state.gridSpacing > 0 ? w3 / state.gridSpacing : 0;
    const int labelStep = n * state.gridStep;
    const int tickStep = n * state.gridSpacing;

    // The font grows with the tick distance but is never below 10 high. The print position follows
    // from it even when no ticks are drawn: a tickStep of 60 gives fh 30, y 25 below the graph and
    // the next text at 65 below.
    const int fh = std::max(tickStep / 2, 10);
    CFont font;
    const CFont previousFont = CreateHelvFont(dc, font, fh, 0);
    int half = fh / 2;
    const int y = g.bottom + 5 + half + 5;
    state.printPosition = y + fh + 10;

    dc.TextOut(g.left + 5, state.centreY + 5, "X");
    dc.TextOut(state.centreX + 5, g.bottom - fh, "Y");
    if (tickStep > 0) {
        dc.TextOut(state.centreX - half, y, "0");
        const CPen previousPen = dc.SelectObject(CPen{PS_SOLID, 2, RGB(0, 0, 0)});
        const int ticksPerNumber =
            state.finePlot ? TicksPerXNumber(state, g, tickStep, labelStep, dc) : 1;
        int value = labelStep;
        // Ticks go outwards in mirrored pairs. Only the left one is tested against the edge, which
        // serves both sides as long as centreX lies midway; the loop down the y axis does the same
        // with the lower tick.
        for (int xl = state.centreX - tickStep, xr = state.centreX + tickStep, tick = 1;
             xl > g.left; xl -= tickStep, xr += tickStep, value += labelStep, ++tick) {
            dc.MoveTo(xl, g.bottom);
            dc.LineTo(xl, g.bottom + half);
            dc.MoveTo(xr, g.bottom);
            dc.LineTo(xr, g.bottom + half);
            if (tick % ticksPerNumber == 0) {
                TextCentredOn(dc, xl, y, AxisNumberText("-", value));
                TextCentredOn(dc, xr, y, AxisNumberText("", value));
            }
        }

        const CSize zero = dc.GetTextExtent("0");
        dc.TextOut(g.left - zero.cx / 2 - half, state.centreY - zero.cy / 2, "0");
        // From here half is the length of a y tick, 5 pixels shorter than an x tick. The numbers
        // end where their tick ends, so they are aligned on the right.
        half -= 5;
        value = labelStep;
        for (int yu = state.centreY - tickStep, yd = state.centreY + tickStep; yd < g.bottom;
             yu -= tickStep, yd += tickStep, value += labelStep) {
            dc.MoveTo(g.left, yu);
            dc.LineTo(g.left - half, yu);
            dc.MoveTo(g.left, yd);
            dc.LineTo(g.left - half, yd);
            const std::string up = AxisNumberText("", value);
            const std::string down = AxisNumberText("-", value);
            const CSize upSize = dc.GetTextExtent(up);
            const CSize downSize = dc.GetTextExtent(down);
            dc.TextOut(g.left - half - upSize.cx, yu - upSize.cy / 2, up);
            dc.TextOut(g.left - half - downSize.cx, yd - downSize.cy / 2, down);
        }
        dc.SelectObject(previousPen);
    }
    dc.SelectObject(previousFont);
}

void PrintLine(CGraphState& state, int size, bool math, std::string_view text, CDC& dc) {
    CFont font;
    const CFont previousFont = CreateHelvFont(dc, font, 3 * size, 0);
    const int previousBkMode = dc.SetBkMode(TRANSPARENT);
    const CPen previousPen = dc.SelectObject(CPen::Stock(BLACK_PEN));
    const int h = dc.GetTextExtent(text).cy;
    const CRect& g = state.plotRect;
    // A math line advances by two text heights and a plain one by one and a half, as raised and
    // lowered characters need more room: for h = 48 that is 96 against 72.
    if (math) {
        DrawMathText(dc, text, g.left, state.printPosition + 5, g.right,
                     state.printPosition + size + 5, false);
        state.printPosition += 2 * h;
    } else {
        dc.TextOut(g.left, state.printPosition, text);
        state.printPosition += h + h / 2;
    }
    dc.SelectObject(previousPen);
    dc.SetBkMode(previousBkMode);
    dc.SelectObject(previousFont);
}

void PrintPlotPage(CGraphState& state, const CPlotDescription& description, CDC& dc,
                   int printSize) {
    const CRect graph = GetPrintRect(dc, printSize);
    const CCurvePens pens = CurvePens(description, true);
    FillCurveStyles(description, true);
    // Neither onScreen nor plotRect is put back at the end, so afterwards the state describes the
    // page.
    state.onScreen = 0;
    state.plotRect = graph;
    DrawPlot(state, description, pens, dc);
    // The masks must follow the curves they trim and precede the numbers and text, which lie in
    // the margins and would be painted over.
    MaskMargins(dc, graph);
    PrintAxisLabels(state, graph, dc);
    if (!description.legend.empty()) {
        DrawLegend(state, false, description.legend, pens, graph, dc);
    }
    // DrawPlot and DrawLegend were given the state to change, so the rectangle PrintLine relies on
    // is set again.
    state.plotRect = graph;
    PrintLine(state, description.printedTitleSize, false, PlotTitle(description), dc);
    // A tool's own equation lines take precedence over equationText. With neither, an empty math
    // line still goes through PrintLine.
    if (description.printedEquationLines) {
        for (const std::string& line : description.printedEquationLines()) {
            PrintLine(state, 15, true, line, dc);
        }
    } else {
        const std::string equation =
            description.equationText ? description.equationText() : std::string();
        PrintLine(state, 15, true, equation, dc);
    }
    if (description.printedLines) {
        for (const std::string& line : description.printedLines()) {
            PrintLine(state, 15, false, line, dc);
        }
    }
}
