/*
 * Carries out device-pixel drawing with a QPainter and measures text with Qt font metrics.
 * DeviceLine and DevicePolyDraw only collect points: AddPoint reduces each run in one pixel
 * column, FlushColumn moves the run into the polyline, and Flush paints and empties it. Area and
 * text calls flush first, so what was drawn earlier stays underneath. A selected font is only
 * noted until FontState builds it for the next text call. Drawing needs Begin and does nothing
 * without a painter, while measuring works without one.
 */
#include "CQtDC.h"

#include "Fonts.h"
#include "PixelLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The tile holds 64 colours row by row: pixel x 3, y 2 comes from entry 2 * 8 + 3 = 19. Each
// colour is repacked because a COLORREF keeps red in its lowest byte and a QRgb keeps blue there.
QImage TileImage(const CBrush::Tile& tile) {
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const COLORREF c = tile[static_cast<std::size_t>(y * 8 + x)];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

QBrush ToQBrush(const CBrush& brush) {
    switch (brush.kind) {
    case CBrush::Kind::Hollow:
        return Qt::NoBrush;
    // An image brush repeats from the painter's brush origin, which Begin puts at (0, 0), so
    // neighbouring fills join without a seam in the pattern.
    case CBrush::Kind::Pattern:
        return QBrush(TileImage(brush.tile));
    default:
        return QBrush(ToQColor(brush.color));
    }
}

QPen ToQPen(const CPen& pen, int width) {
    if (pen.style == PS_NULL) {
        return Qt::NoPen;
    }
    QPen q(ToQColor(pen.color));
    if (width <= 1) {
        // One device pixel, leaving out the end point of every line (flat cap).
        q.setWidth(1);
        // A cosmetic pen ignores the painter's scaling, so the line stays one device pixel wide.
        q.setCosmetic(true);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        // Dash lengths count in pen widths, here single pixels: a dot pen paints 3 and skips 3, a
        // dash pen paints 18 and skips 6. Other styles stay solid.
        if (pen.style == PS_DOT) {
            q.setDashPattern({3, 3});
        } else if (pen.style == PS_DASH) {
            q.setDashPattern({18, 6});
        }
    } else {
        // Wide pens are solid with round ends, as on the old system.
        q.setWidth(width);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

} // namespace

struct CQtDC::State {
    // Not owned. End leaves it set, so the device must stay alive as long as sizes are asked for
    // or text is measured.
    const QPaintDevice* device = nullptr;
    QFont font;
    // Optional because QFontMetrics has no default constructor. FontState fills it only when
    // fontStale is set, so DeviceFontChanged must have run before the first text call.
    std::optional<QFontMetrics> metrics;
    // The font last selected, made into a Qt font only when text is drawn or measured (most
    // paints draw none, and a font of a new size costs a font-engine look-up).
    bool fontStale = false;
    CFont request;
    int requestHeight = 0;
    int requestWidth = 0;

    // The polyline being collected, in device pixels.
    bool batching = false;
    CPen pen;
    int width = 1;
    std::vector<QPoint> points;
    bool vector = false; // a printer or other vector device
    // The run of points in the current pixel column, reduced to first, extremes and last.
    bool columnOpen = false;
    // low and high go by the y value, so low is the upper one on screen.
    QPoint first, last, low, high;
    // count is the number of points after first. An order is the count at which the extreme
    // arrived; 0 means that first itself is the extreme.
    int lowOrder = 0, highOrder = 0, count = 0;

    // Adds p, which lies in the open column, to it.
    void ExtendColumn(QPoint p) {
        ++count;
        last = p;
        // Strictly less, so of several points at the same height the earliest keeps its place in
        // the drawing order.
        if (p.y() < low.y()) {
            low = p;
            lowOrder = count;
        }
        if (p.y() > high.y()) {
            high = p;
            highOrder = count;
        }
    }
};

CQtDC::CQtDC() : m_state(std::make_unique<State>()) {
    SyncDeviceFont();
}

CQtDC::CQtDC(QPainter& painter, const QPaintDevice& device) : CQtDC() {
    Begin(painter, device);
}

CQtDC::CQtDC(QImage& image) : CQtDC() {
    m_ownPainter = std::make_unique<QPainter>(&image);
    Begin(*m_ownPainter, image);
}

// Pending lines are painted here, so a caller's painter must still be active unless End has
// already run. Defined in this file because State is a complete type only here.
CQtDC::~CQtDC() {
    End();
}

void CQtDC::Begin(QPainter& painter, const QPaintDevice& device) {
    m_painter = &painter;
    m_state->device = &device;
    // The painter must already be active on the device: an inactive one has no engine and takes no
    // render hints.
    const QPaintEngine* engine = painter.paintEngine();
    m_state->vector = device.devType() == QInternal::Printer ||
                      device.devType() == QInternal::Picture ||
                      (engine && engine->type() == QPaintEngine::SVG);
    // Without antialiasing each line pixel is either painted or not, which the pixel-exact drawing
    // in Flush relies on.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setBrushOrigin(0, 0);
    SyncDeviceFont();
}

void CQtDC::End() {
    // Must come first: once m_painter is null, Flush throws the collected points away instead of
    // painting them.
    Flush();
    m_painter = nullptr;
    m_ownPainter.reset();
}

void CQtDC::SetDevice(const QPaintDevice& device) {
    m_state->device = &device;
    SyncDeviceFont();
}

int CQtDC::GetDeviceCaps(int index) const {
    const QPaintDevice* device = m_state->device;
    if (!device) {
        return 0;
    }
    switch (index) {
    case HORZRES:
        return device->width();
    case VERTRES:
        return device->height();
    case LOGPIXELSX:
        return device->logicalDpiX();
    case LOGPIXELSY:
        return device->logicalDpiY();
    default:
        return 0;
    }
}

// ---- lines --------------------------------------------------------------------------------

void CQtDC::DeviceLine(CPoint from, CPoint to, const CPen& pen, int width) {
    if (!m_painter) {
        return;
    }
    State& s = *m_state;
    const QPoint a(from.x, from.y);
    const QPoint b(to.x, to.y);
    // Lines (0, 0)-(5, 0) and (5, 0)-(9, 3) with one pen become a polyline of three points. A
    // second line starting at (6, 0), or another pen or width, paints the first and starts anew.
    const bool continues =
        s.batching && s.pen == pen && s.width == width && s.columnOpen && s.last == a;
    if (!continues) {
        Flush();
        s.batching = true;
        s.pen = pen;
        s.width = width;
        AddPoint(from);
    }
    AddPoint(to);
}

// The same as one DeviceLine for each PT_LINETO point, with the pen compared once and the
// points of one pixel column folded in without leaving the loop.
void CQtDC::DevicePolyDraw(CPoint start, const CPoint* points, const unsigned char* types,
                           int count, const CPen& pen, int width) {
    if (!m_painter) {
        return;
    }
    State& s = *m_state;
    // After this check, an open batch in the loop can only have this pen and width, so the loop
    // compares positions alone.
    const bool samePen = s.batching && s.pen == pen && s.width == width;
    if (!samePen) {
        Flush();
    }
    QPoint from(start.x, start.y);
    for (int i = 0; i < count; ++i) {
        const QPoint p(points[i].x, points[i].y);
        // A point of another type only moves the position. The next line then fails the test
        // against s.last and starts a new polyline, unless the move ended where the last line did.
        if (types[i] == PT_LINETO) {
            if (!(s.batching && s.columnOpen && s.last == from)) {
                Flush();
                s.batching = true;
                s.pen = pen;
                s.width = width;
                AddPoint(CPoint{from.x(), from.y()});
            }
            if (p.x() == s.first.x()) {
                s.ExtendColumn(p);
            } else {
                AddPoint(points[i]);
            }
        }
        from = p;
    }
}

void CQtDC::AddPoint(CPoint point) {
    State& s = *m_state;
    const QPoint p(point.x, point.y);
    // Only an unbroken run in one column is folded: a curve that comes back to an earlier x opens
    // a new column, which keeps the drawing order.
    if (s.columnOpen && p.x() == s.first.x()) {
        s.ExtendColumn(p);
        return;
    }
    FlushColumn();
    s.columnOpen = true;
    s.first = s.last = s.low = s.high = p;
    s.count = 0;
    s.lowOrder = s.highOrder = 0;
}

// Moves the current column's points into the polyline: the first, the two extremes in the
// order they were drawn, the last. Every pixel the column's segments covered is covered
// again, because they all lie between the extremes.
void CQtDC::FlushColumn() {
    State& s = *m_state;
    if (!s.columnOpen) {
        return;
    }
    // Example: heights 5, 9, 6, 2, 7 in one column give high 9 with order 1, low 2 with order 3
    // and count 4. Pushed are 5, 9, 2, 7; the 6 lies between the extremes and is dropped.
    s.points.push_back(s.first);
    const bool lowFirst = s.lowOrder <= s.highOrder;
    const int order1 = lowFirst ? s.lowOrder : s.highOrder;
    const int order2 = lowFirst ? s.highOrder : s.lowOrder;
    const QPoint p1 = lowFirst ? s.low : s.high;
    const QPoint p2 = lowFirst ? s.high : s.low;
    // Order 0 is the first point and order count the last. Both are pushed anyway, so an extreme
    // found there is not pushed twice.
    if (order1 != 0 && order1 != s.count) {
        s.points.push_back(p1);
    }
    if (order2 != 0 && order2 != s.count && order2 != order1) {
        s.points.push_back(p2);
    }
    if (s.count != 0) {
        s.points.push_back(s.last);
    }
    s.columnOpen = false;
}

void CQtDC::DrawPixelExactLines() {
    const State& s = *m_state;
    DrawPixelExactPolyline(*m_painter, s.points, ToQPen(s.pen, s.width));
}

void CQtDC::Flush() {
    State& s = *m_state;
    if (!s.batching) {
        return;
    }
    FlushColumn();
    // Without a painter the points are dropped below, not kept for a later one.
    if (m_painter && s.points.size() >= 2) {
        m_painter->setPen(ToQPen(s.pen, s.width));
        m_painter->setBrush(Qt::NoBrush);
        if (s.vector || s.width > 1) {
            // Paper and wide pens: one path; a pixel more or less at the joints is not seen.
            m_painter->drawPolyline(s.points.data(), static_cast<int>(s.points.size()));
        } else {
            DrawPixelExactLines();
        }
    }
    s.points.clear();
    s.batching = false;
}

// ---- areas --------------------------------------------------------------------------------

void CQtDC::DeviceRectangle(const CRect& r, const CPen& pen, int width, const CBrush& brush) {
    if (!m_painter) {
        return;
    }
    // Paints the collected lines before the rectangle, which may cover them.
    Flush();
    const int left = std::min(r.left, r.right);
    const int right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    const int bottom = std::max(r.top, r.bottom);
    if (right <= left || bottom <= top) {
        return;
    }
    if (brush.kind != CBrush::Kind::Hollow) {
        m_painter->fillRect(QRect(left, top, right - left, bottom - top), ToQBrush(brush));
    }
    if (pen.style == PS_NULL) {
        return;
    }
    m_painter->setPen(ToQPen(pen, width));
    m_painter->setBrush(Qt::NoBrush);
    // QPainter's drawRect with a one-pixel pen reaches one pixel beyond the given size, hence the
    // - 1: left 10 and right 15 give width 4 and paint columns 10 to 14, the same columns as the
    // fill.
    if (width <= 1) {
        // A one-pixel outline on left .. right-1 by top .. bottom-1.
        m_painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    } else {
        m_painter->drawRect(QRectF(left, top, right - left - 1, bottom - top - 1));
    }
}

void CQtDC::DeviceFillRect(const CRect& r, const CBrush& brush) {
    // A hollow brush returns before Flush, so a polyline being collected goes on growing.
    if (!m_painter || brush.kind == CBrush::Kind::Hollow) {
        return;
    }
    Flush();
    // The corners may come in any order; the right column and bottom row are left out, as in
    // DeviceRectangle.
    const int left = std::min(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    const int width = std::abs(r.right - r.left);
    const int height = std::abs(r.bottom - r.top);
    if (width > 0 && height > 0) {
        m_painter->fillRect(QRect(left, top, width, height), ToQBrush(brush));
    }
}

// ---- text ---------------------------------------------------------------------------------

void CQtDC::DeviceFontChanged(const CFont& font, int deviceHeight, int deviceWidth) {
    // Selecting fonts one after another costs only these copies; the last one before a text call
    // is the one built.
    State& s = *m_state;
    s.request = font;
    s.requestHeight = deviceHeight;
    s.requestWidth = deviceWidth;
    s.fontStale = true;
}

CQtDC::State& CQtDC::FontState() {
    State& s = *m_state;
    if (s.fontStale) {
        s.fontStale = false;
        // Uses the device set at this moment, which may be a later one than when the font was
        // selected.
        s.font = MakeQFont(s.request, s.requestHeight, s.requestWidth, s.device);
        if (s.device) {
            s.metrics.emplace(s.font, s.device);
        } else {
            s.metrics.emplace(s.font);
        }
    }
    return s;
}

void CQtDC::DeviceText(CPoint at, std::string_view text, const CRect* clip) {
    if (!m_painter || text.empty()) {
        return;
    }
    Flush();
    State& s = FontState();
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics& fm = *s.metrics;
    // Clip, font and pen last for this text only. The clip given here replaces the painter's own
    // until restore.
    m_painter->save();
    if (clip) {
        m_painter->setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()));
    }
    if (GetBkMode() == OPAQUE) {
        m_painter->fillRect(QRect(at.x, at.y, fm.horizontalAdvance(value), fm.height()),
                            ToQColor(GetBkColor()));
    }
    m_painter->setFont(s.font);
    m_painter->setPen(ToQColor(GetTextColor()));
    // at is the top left of the text cell, but Qt places text by its baseline: with at.y 100 and
    // ascent 12 the baseline is at 112.
    m_painter->drawText(QPoint(at.x, at.y + fm.ascent()), value);
    m_painter->restore();
}

CSize CQtDC::DeviceTextExtent(std::string_view text) {
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics& fm = *FontState().metrics;
    return {fm.horizontalAdvance(value), fm.height()};
}

int CQtDC::DeviceCharWidth(unsigned char c) {
    // c is taken as a Latin-1 code, while DeviceText and DeviceTextExtent decode their bytes as
    // UTF-8.
    return FontState().metrics->horizontalAdvance(QChar(c));
}

TEXTMETRIC CQtDC::DeviceTextMetrics() {
    const State& s = FontState();
    const QFontMetrics& fm = *s.metrics;
    TEXTMETRIC m;
    m.tmAscent = fm.ascent();
    m.tmDescent = fm.descent();
    m.tmHeight = fm.height();
    // The part of the cell height beyond the em size: height 14 with pixel size 12 gives 2, and
    // never less than 0.
    m.tmInternalLeading = std::max(0, fm.height() - s.font.pixelSize());
    m.tmExternalLeading = std::max(0, fm.leading());
    m.tmAveCharWidth = fm.averageCharWidth();
    m.tmMaxCharWidth = fm.maxWidth();
    return m;
}
