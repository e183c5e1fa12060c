#include "PixelLines.h"

#include <QLine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Qt paints the pixels whose centres lie on a line, so a line running up or to the left
// covers its end point and leaves out its start. Moving such a line by one pixel (the moves
// below, found for each direction against Qt's rasteriser and checked by the tests) gives
// the old rule in every direction: the start painted, the end not.
QLine ShiftToOldRule(QPoint a, QPoint b) {
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    QPoint shift(0, 0);
    if (dx < 0 && dy < 0) {
        shift = {1, 1};
    } else if (dx < 0) {
        if (std::abs(dx) > dy) {
            shift = {1, 0};
        } else if (std::abs(dx) == dy) {
            shift = {1, -1};
        }
    } else if (dy < 0 && std::abs(dy) > dx) {
        shift = {0, 1};
    }
    return QLine(a + shift, b + shift);
}

// Whether the line from a through b to c runs straight on along a row or a column: drawn as
// one line from a to c, it covers the same pixels as the two lines (each covers its start
// and not its end).
bool RunsStraightOn(QPoint a, QPoint b, QPoint c) {
    if (a.y() == b.y() && b.y() == c.y()) {
        return (b.x() - a.x() > 0) == (c.x() - b.x() > 0);
    }
    if (a.x() == b.x() && b.x() == c.x()) {
        return (b.y() - a.y() > 0) == (c.y() - b.y() > 0);
    }
    return false;
}

// The lines of a polyline from start on through points[i], points[i + 1], ... as long as they
// stay in start's column: each covers the rows from its start towards its end, so together
// they cover every row their points reach, but the last point's row when no line before
// reached it.
struct ColumnLines {
    std::size_t end = 0; // the index of the first point beyond them
    int count = 0;       // lines of more than one point
    int top = 0;         // the rows they cover
    int bottom = 0;
    QPoint last;
};

ColumnLines LinesInColumn(const std::vector<QPoint>& points, std::size_t i, QPoint start) {
    ColumnLines column;
    int low = start.y();
    int high = start.y();
    column.last = start;
    for (; i < points.size() && points[i].x() == start.x(); ++i) {
        if (points[i] != column.last) {
            low = std::min(low, column.last.y());
            high = std::max(high, column.last.y());
            column.last = points[i];
            ++column.count;
        }
    }
    column.end = i;
    const int lastRow = column.last.y();
    column.top = lastRow < low ? lastRow + 1 : low;
    column.bottom = lastRow > high ? lastRow - 1 : high;
    return column;
}

} // namespace

void DrawPixelExactPolyline(QPainter& painter, const std::vector<QPoint>& points, QPen pen) {
    if (points.empty()) {
        return;
    }
    // One call per line: drawn as one path, or several lines in one call, Qt joins the lines
    // and the shifted ones would then pick up a pixel at their joints.
    const bool styled = pen.style() != Qt::SolidLine;
    qreal phase = 0;
    const auto draw = [&](QPoint from, QPoint to) {
        const QLine line = ShiftToOldRule(from, to);
        if (styled) {
            pen.setDashOffset(phase);
            painter.setPen(pen);
            phase += std::max(std::abs(line.dx()), std::abs(line.dy()));
        }
        painter.drawLine(line);
    };
    // Lines that run straight on along a row or a column go as one (a flat stretch of a
    // curve, which has a line in every column). With a solid pen, the lines up and down one
    // column (a steep curve's column) go as one line over the rows they cover: the same
    // pixels, drawn in fewer calls.
    QPoint from = points.front();
    QPoint to = from;
    std::size_t i = 1;
    while (i < points.size()) {
        const QPoint p = points[i];
        if (p == to) {
            ++i;
            continue;
        }
        if (!styled && p.x() == to.x()) {
            const ColumnLines column = LinesInColumn(points, i, to);
            if (column.count > 1) {
                if (from != to) {
                    draw(from, to);
                }
                draw(QPoint(to.x(), column.top), QPoint(to.x(), column.bottom + 1));
                from = to = column.last;
                i = column.end;
                continue;
            }
        }
        if (from != to && !RunsStraightOn(from, to, p)) {
            draw(from, to);
            from = to;
        }
        to = p;
        ++i;
    }
    if (from != to) {
        draw(from, to);
    }
}
