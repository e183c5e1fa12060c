/*
 * Holds the drawing state (pen, brush, font, colors, current position) and the mapping from
 * logical to device coordinates, and passes each drawing call on in device pixels to the Device
 * functions. Scaling applies in MM_ANISOTROPIC only; other modes just add the viewport origin.
 * When a log is set, calls are also recorded there in logical units, before they are drawn. The
 * device form of the current position is cached between lines, so whatever changes the mapping or
 * moves the position must invalidate or renew it. Changes of font or scale are reported to the
 * device through SyncDeviceFont.
 */
#include "CDC.h"

#include <cstdlib>

namespace {

// Holds the full product of two 64-bit numbers, of which CAxisMapping needs the high half;
// __extension__ keeps pedantic builds from warning about the type.
__extension__ typedef unsigned __int128 CWideProduct;

// value * numerator / denominator, rounded to the nearest integer (halves away from zero).
// Without scaling, or with a whole scale factor, no division is needed.
int MulDivRound(long long value, long long numerator, long long denominator) {
    // Tested before the zero check, so equal extents of 0 leave the value unscaled instead of
    // giving 0.
    if (denominator == numerator) {
        return static_cast<int>(value);
    }
    if (denominator == 1) {
        return static_cast<int>(value * numerator);
    }
    if (denominator == 0) {
        return 0;
    }
    // Two int-sized factors fit in 64 bits. The sign moves to the product so that half can be
    // added to a positive amount: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3.
    long long product = value * numerator;
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    const long long half = denominator / 2;
    const long long q =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(q);
}

// One axis of the mapping, made once for a PolyDraw run: MulDivRound with the quotient of a
// dividend below 2^32 taken as the high half of one product with ceil(2^64 / denominator)
// (exact: the product exceeds dividend / denominator by less than 2^-32, less than the gap to
// the next whole number), since a curve maps every sample and a division costs far more.
class CAxisMapping {
public:
    // Sorts the extents into the same cases as MulDivRound, in the same order, since both must map
    // a point to the same pixel: a run drawn by PolyDraw joins lines drawn by LineTo.
    CAxisMapping(bool anisotropic, int viewportExt, int windowExt, int origin) : m_origin(origin) {
        if (!anisotropic || viewportExt == windowExt) {
            return;
        }
        if (windowExt == 0) {
            m_kind = Kind::Zero;
            return;
        }
        m_numerator = viewportExt;
        m_denominator = windowExt;
        // Keeps the denominator positive, as the unsigned arithmetic in Map requires.
        if (m_denominator < 0) {
            m_numerator = -m_numerator;
            m_denominator = -m_denominator;
        }
        m_kind = m_denominator == 1 ? Kind::Multiply : Kind::Divide;
        const auto denominator = static_cast<unsigned long long>(m_denominator);
        // The largest 64-bit number divided by the denominator, plus 1, is the rounded-up quotient
        // of 2^64 for denominators from 2 on. For 1 it wraps to 0, which does no harm because
        // Multiply does not read it.
        m_reciprocal = ~0ULL / denominator + 1;
    }
    int Map(int value) const {
        switch (m_kind) {
        case Kind::Offset:
            return value + m_origin;
        case Kind::Zero:
            return m_origin;
        case Kind::Multiply:
            return static_cast<int>(value * m_numerator) + m_origin;
        case Kind::Divide:
            break;
        }
        // Works on the absolute value and puts the sign back at the end, so halves round away from
        // zero. With value 7 and extents 2 / 3 the product is 14, the dividend 14 + 1 = 15 and the
        // quotient 5; value -7 gives -5.
        const long long product = value * m_numerator;
        const bool negative = product < 0;
        const unsigned long long dividend =
            static_cast<unsigned long long>(negative ? -product : product) +
            static_cast<unsigned long long>(m_denominator / 2);
        unsigned long long q = 0;
        // The reciprocal is exact only below this bound; larger dividends take the real division.
        if (dividend < (1ULL << 32)) {
            q = static_cast<unsigned long long>(
                (static_cast<CWideProduct>(dividend) * m_reciprocal) >> 64);
        } else {
            q = dividend / static_cast<unsigned long long>(m_denominator);
        }
        const auto quotient = static_cast<long long>(q);
        return static_cast<int>(negative ? -quotient : quotient) + m_origin;
    }

private:
    enum class Kind { Offset, Zero, Multiply, Divide };
    Kind m_kind = Kind::Offset;
    long long m_numerator = 1;
    long long m_denominator = 1;
    unsigned long long m_reciprocal = 0; // ceil(2^64 / denominator)
    int m_origin;
};

// Fills in the numbers only, whose meaning depends on op; pen, brush and text are left to the
// caller.
DCCall MakeCall(DCCall::Op op, int a = 0, int b = 0, int c = 0, int d = 0) {
    DCCall call;
    call.op = op;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}

} // namespace

// The old pen comes back by value, so a caller restores it by selecting it again. The log entry
// carries the new pen but not the current brush, unlike entries made by Record.
CPen CDC::SelectObject(const CPen& pen) {
    CPen previous = m_pen;
    m_pen = pen;
    if (m_log) {
        DCCall call =
            MakeCall(DCCall::Op::SelectPen, pen.style, pen.width, static_cast<int>(pen.color));
        call.pen = pen;
        m_log->push_back(std::move(call));
    }
    return previous;
}

CBrush CDC::SelectObject(const CBrush& brush) {
    CBrush previous = m_brush;
    m_brush = brush;
    if (m_log) {
        DCCall call = MakeCall(DCCall::Op::SelectBrush, static_cast<int>(brush.kind),
                               static_cast<int>(brush.color));
        call.brush = brush;
        m_log->push_back(std::move(call));
    }
    return previous;
}

CFont CDC::SelectObject(const CFont& font) {
    CFont previous = m_font;
    m_font = font;
    Record(DCCall::Op::SelectFont, font.height, font.width, font.weight, 0, font.face);
    // Needs m_font already set, as it reads the new font from there.
    SyncDeviceFont();
    return previous;
}

// Any id other than the three pens is taken as a brush. The call is logged as an ordinary pen or
// brush selection, and the previous object is not returned.
void CDC::SelectStockObject(StockObject id) {
    if (id == WHITE_PEN || id == BLACK_PEN || id == NULL_PEN) {
        SelectObject(CPen::Stock(id));
    } else {
        SelectObject(CBrush::Stock(id));
    }
}

int CDC::SetBkMode(int mode) {
    const int previous = m_bkMode;
    m_bkMode = mode;
    Record(DCCall::Op::SetBkMode, mode);
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF previous = m_bkColor;
    m_bkColor = color;
    Record(DCCall::Op::SetBkColor, static_cast<int>(color));
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    Record(DCCall::Op::SetTextColor, static_cast<int>(color));
    return previous;
}

// The logical position stays, but its cached pixel belongs to the old mapping. The font is synced
// because its device size depends on the scale. Both hold for the extent setters too.
int CDC::SetMapMode(int mode) {
    m_devicePositionValid = false;
    const int previous = m_mapMode;
    m_mapMode = mode;
    Record(DCCall::Op::SetMapMode, mode);
    SyncDeviceFont();
    return previous;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    m_devicePositionValid = false;
    const CSize previous = m_windowExt;
    // Stored in every mode, but without effect until the mode is MM_ANISOTROPIC.
    m_windowExt = {cx, cy};
    Record(DCCall::Op::SetWindowExt, cx, cy);
    SyncDeviceFont();
    return previous;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    m_devicePositionValid = false;
    const CSize previous = m_viewportExt;
    m_viewportExt = {cx, cy};
    Record(DCCall::Op::SetViewportExt, cx, cy);
    SyncDeviceFont();
    return previous;
}

// Moves positions but changes no lengths, so unlike the extent setters it has no need to sync the
// font.
CPoint CDC::SetViewportOrg(int x, int y) {
    m_devicePositionValid = false;
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = {x, y};
    Record(DCCall::Op::SetViewportOrg, x, y);
    return previous;
}

int CDC::ToDeviceX(int x) const {
    if (m_mapMode != MM_ANISOTROPIC) {
        return x + m_viewportOrg.x;
    }
    // Scales and rounds first, then adds the origin, which is in device pixels. With window extent
    // 1000, viewport extent 500 and origin 10, x = 301 gives 150.5, rounded to 151, plus 10 = 161.
    return MulDivRound(x, m_viewportExt.cx, m_windowExt.cx) + m_viewportOrg.x;
}

int CDC::ToDeviceY(int y) const {
    if (m_mapMode != MM_ANISOTROPIC) {
        return y + m_viewportOrg.y;
    }
    return MulDivRound(y, m_viewportExt.cy, m_windowExt.cy) + m_viewportOrg.y;
}

// A length takes no origin, and a negative extent flips the axis without making lengths negative:
// 20 with viewport extent -600 and window extent 300 gives 40.
int CDC::LengthToDeviceY(int length) const {
    if (m_mapMode != MM_ANISOTROPIC) {
        return length;
    }
    return std::abs(MulDivRound(length, m_viewportExt.cy, m_windowExt.cy));
}

// The inverse scale, with the extents exchanged. Rounding means a length need not survive the way
// there and back. A viewport extent of 0 gives 0, unless the window extent is 0 as well.
int CDC::LengthToLogicalX(int length) const {
    if (m_mapMode != MM_ANISOTROPIC) {
        return length;
    }
    return std::abs(MulDivRound(length, m_windowExt.cx, m_viewportExt.cx));
}

int CDC::LengthToLogicalY(int length) const {
    if (m_mapMode != MM_ANISOTROPIC) {
        return length;
    }
    return std::abs(MulDivRound(length, m_windowExt.cy, m_viewportExt.cy));
}

CPoint CDC::LPtoDP(CPoint logical) const {
    return {ToDeviceX(logical.x), ToDeviceY(logical.y)};
}

// Maps the edges, not the size, so rectangles sharing a logical edge share the device edge. The
// result is not normalized: a negative extent leaves left greater than right, or top greater than
// bottom.
CRect CDC::LPtoDP(const CRect& r) const {
    return {ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom)};
}

// Widths up to 1 mean one pixel at any scale. Wider pens follow the x axis and do not vanish:
// width 3 at 100 / 1000 rounds to 0 and is raised to 1.
int CDC::PenDeviceWidth() const {
    if (m_pen.width <= 1) {
        return 1;
    }
    const int width = m_mapMode == MM_ANISOTROPIC
                          ? std::abs(MulDivRound(m_pen.width, m_viewportExt.cx, m_windowExt.cx))
                          : m_pen.width;
    return width < 1 ? 1 : width;
}

// LengthToDeviceY drops the sign, so a negative height is scaled as a positive one and negated
// again: -12 at double scale becomes -24. Height and width both use the y scale and so grow by the
// same factor.
void CDC::SyncDeviceFont() {
    DeviceFontChanged(m_font,
                      m_font.height < 0 ? -LengthToDeviceY(-m_font.height)
                                        : LengthToDeviceY(m_font.height),
                      LengthToDeviceY(m_font.width));
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_position;
    m_position = {x, y};
    // The new point is not mapped here; the next line does that if it needs to, so successive
    // moves cost no mapping.
    m_devicePositionValid = false;
    if (m_log) {
        Record(DCCall::Op::MoveTo, x, y);
    }
    return previous;
}

void CDC::LineTo(int x, int y) {
    if (m_log) {
        Record(DCCall::Op::LineTo, x, y);
    }
    const CPoint to{x, y};
    // A null pen draws nothing, yet the position moves on so that a later line with a visible pen
    // starts in the right place.
    if (m_pen.style == PS_NULL) {
        m_position = to;
        m_devicePositionValid = false;
        return;
    }
    // A polyline's end point is the next line's start: it is mapped once.
    const CPoint from = m_devicePositionValid ? m_devicePosition : LPtoDP(m_position);
    const CPoint deviceTo = LPtoDP(to);
    DeviceLine(from, deviceTo, m_pen, PenDeviceWidth());
    // Logical and device position are set together; the flag promises that they are the same
    // point.
    m_position = to;
    m_devicePosition = deviceTo;
    m_devicePositionValid = true;
}

// Returns the last logical x, at most limit, that falls in the same device column as x. With
// extents 250 / 1000 and origin 0, x = 2 to 5 all map to column 1, so x = 2 gives 5. A caller that
// knows the usual column width passes it as widthHint; 0 or less means no hint.
int CDC::DeviceColumnEnd(int x, int limit, int widthHint) const {
    if (x >= limit) {
        return x;
    }
    const CAxisMapping map(m_mapMode == MM_ANISOTROPIC, m_viewportExt.cx, m_windowExt.cx,
                           m_viewportOrg.x);
    const int column = map.Map(x);
    // The mapping only grows (or only shrinks), so a column is one interval of logical x.
    const auto inColumn = [&](long long v) {
        return v <= limit && map.Map(static_cast<int>(v)) == column;
    };
    if (widthHint > 0) {
        // A right hint settles it with two tests: x = 2 and hint 4 guess 5, which is in the column
        // while 6 is not. A wrong hint costs time but not correctness, as the search below takes
        // over.
        const long long guess = static_cast<long long>(x) + widthHint - 1;
        if (inColumn(guess) && !inColumn(guess + 1)) {
            return static_cast<int>(guess);
        }
    }
    // Doubles the step until a point falls outside, then halves the gap. In the example above, 3
    // and 5 are inside and 9 is outside; then 7 and 6 prove outside, leaving 5. Throughout, inside
    // stays in the column.
    long long inside = x;
    long long outside = x;
    for (long long step = 1;; step *= 2) {
        outside = inside + step;
        if (!inColumn(outside)) {
            break;
        }
        inside = outside;
    }
    while (outside - inside > 1) {
        const long long middle = inside + (outside - inside) / 2;
        (inColumn(middle) ? inside : outside) = middle;
    }
    return static_cast<int>(inside);
}

void CDC::PolyDraw(const CPoint* points, const unsigned char* types, int count) {
    if (count <= 0) {
        return;
    }
    // With a log, each point has to appear as its own MoveTo or LineTo; with a null pen there is
    // nothing to draw. Both cases take the simple path, which also keeps the position right.
    if (m_log || m_pen.style == PS_NULL) {
        for (int i = 0; i < count; ++i) {
            if (types[i] == PT_LINETO) {
                LineTo(points[i].x, points[i].y);
            } else {
                MoveTo(points[i].x, points[i].y);
            }
        }
        return;
    }
    const bool anisotropic = m_mapMode == MM_ANISOTROPIC;
    const CAxisMapping mapX(anisotropic, m_viewportExt.cx, m_windowExt.cx, m_viewportOrg.x);
    const CAxisMapping mapY(anisotropic, m_viewportExt.cy, m_windowExt.cy, m_viewportOrg.y);
    // Taken before m_position is overwritten: the first line of the run starts where the previous
    // drawing ended.
    const CPoint start = m_devicePositionValid ? m_devicePosition : LPtoDP(m_position);
    // The buffer is a member, so its memory is reused from one run to the next.
    m_devicePoints.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_devicePoints[static_cast<std::size_t>(i)] = {mapX.Map(points[i].x),
                                                       mapY.Map(points[i].y)};
    }
    DevicePolyDraw(start, m_devicePoints.data(), types, count, m_pen, PenDeviceWidth());
    // The run ends at its last point whether that was a line or a move, just as the point-by-point
    // path leaves it.
    m_position = points[count - 1];
    m_devicePosition = m_devicePoints[static_cast<std::size_t>(count - 1)];
    m_devicePositionValid = true;
}

// Draws the run line by line through DeviceLine, in points already mapped. The start of the next
// line advances on moves as well, which is how a gap arises.
void CDC::DevicePolyDraw(CPoint start, const CPoint* points, const unsigned char* types, int count,
                         const CPen& pen, int width) {
    CPoint from = start;
    for (int i = 0; i < count; ++i) {
        if (types[i] == PT_LINETO) {
            DeviceLine(from, points[i], pen, width);
        }
        from = points[i];
    }
}

void CDC::Rectangle(int left, int top, int right, int bottom) {
    Record(DCCall::Op::Rectangle, left, top, right, bottom);
    DeviceRectangle(LPtoDP(CRect{left, top, right, bottom}), m_pen, PenDeviceWidth(), m_brush);
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
    // Built by hand because Record would store the selected brush, while this fill uses the one
    // passed in, which is not selected.
    if (m_log) {
        DCCall call = MakeCall(DCCall::Op::FillRect, rect.left, rect.top, rect.right, rect.bottom);
        call.brush = brush;
        call.pen = m_pen;
        m_log->push_back(std::move(call));
    }
    DeviceFillRect(LPtoDP(rect), brush);
}

void CDC::TextOut(int x, int y, std::string_view text) {
    Record(DCCall::Op::TextOut, x, y, 0, 0, text);
    DeviceText(LPtoDP(CPoint{x, y}), text, nullptr);
}

void CDC::ExtTextOut(int x, int y, unsigned options, const CRect& rect, std::string_view text) {
    Record(DCCall::Op::ExtTextOut, x, y, static_cast<int>(options), 0, text);
    const CRect clip = LPtoDP(rect);
    // The background has to be filled before the text is drawn, or it would cover it. The log
    // entry keeps position, options and text, but not the rectangle.
    if (options & ETO_OPAQUE) {
        DeviceFillRect(clip, CBrush::Solid(m_bkColor));
    }
    DeviceText(LPtoDP(CPoint{x, y}), text, (options & ETO_CLIPPED) ? &clip : nullptr);
}

// Measured in device pixels with the scaled font and converted back, so the result is rounded to
// whole logical units.
CSize CDC::GetTextExtent(std::string_view text) {
    const CSize device = DeviceTextExtent(text);
    return {LengthToLogicalX(device.cx), LengthToLogicalY(device.cy)};
}

int CDC::GetCharWidth(unsigned char c) {
    return LengthToLogicalX(DeviceCharWidth(c));
}

// Each value is rounded by itself, so sums may no longer agree: at two pixels per unit, a height
// of 2 with ascent 1 and descent 1 becomes height 1, ascent 1 and descent 1.
TEXTMETRIC CDC::GetTextMetrics() {
    TEXTMETRIC m = DeviceTextMetrics();
    m.tmHeight = LengthToLogicalY(m.tmHeight);
    m.tmAscent = LengthToLogicalY(m.tmAscent);
    m.tmDescent = LengthToLogicalY(m.tmDescent);
    m.tmInternalLeading = LengthToLogicalY(m.tmInternalLeading);
    m.tmExternalLeading = LengthToLogicalY(m.tmExternalLeading);
    m.tmAveCharWidth = LengthToLogicalX(m.tmAveCharWidth);
    m.tmMaxCharWidth = LengthToLogicalX(m.tmMaxCharWidth);
    return m;
}

void CDC::Record(DCCall::Op op, int a, int b, int c, int d, std::string_view text) {
    if (!m_log) {
        return;
    }
    DCCall call = MakeCall(op, a, b, c, d);
    // Copied, since the view may not outlive the call while the log entry does. Pen and brush are
    // stored as selected at this moment, so an entry can be read without replaying the selections
    // before it.
    call.text = std::string(text);
    call.pen = m_pen;
    call.brush = m_brush;
    m_log->push_back(std::move(call));
}
