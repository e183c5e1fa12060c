// The lines of a polyline drawn together where that gives the same pixels: straight runs
// along a row or a column, and a solid pen's lines up and down one column. Each picture must
// be the one its lines give each on its own.
#include "CQtDC.h"

#include <QImage>

#include <vector>

#include <gtest/gtest.h>

namespace {

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A flat or upright stretch of a curve, one pixel a step, paints what its lines from corner to
// corner paint each on its own, in every direction, turning back included; with a dotted or
// dashed pen, a straight stretch paints what one line paints.
TEST(PixelLines, StepsAlongARowOrColumnPaintAsItsLines) {
    const std::vector<std::vector<CPoint>> corners = {
        {{3, 5}, {50, 5}},                       // right
        {{50, 9}, {3, 9}},                       // left
        {{7, 3}, {7, 40}},                       // down
        {{11, 40}, {11, 3}},                     // up
        {{3, 20}, {40, 20}, {12, 20}},           // right, then back left
        {{20, 3}, {20, 30}, {20, 8}},            // down, then back up
        {{3, 30}, {30, 30}, {30, 12}, {45, 12}}, // right, up, right
    };
    for (const CPen& pen : {CPen{PS_SOLID, 1, 0}, CPen{PS_DOT, 1, 0}, CPen{PS_DASH, 1, 0}}) {
        for (const std::vector<CPoint>& path : corners) {
            // A pattern starts afresh on a line drawn on its own.
            if (pen.style != PS_SOLID && path.size() > 2) {
                continue;
            }
            QImage steps = White(60, 45);
            QImage lines = White(60, 45);
            {
                CQtDC dc(steps);
                dc.SelectObject(pen);
                dc.MoveTo(path[0].x, path[0].y);
                CPoint at = path[0];
                for (std::size_t k = 1; k < path.size(); ++k) {
                    while (at != path[k]) {
                        at.x += (path[k].x > at.x) - (path[k].x < at.x);
                        at.y += (path[k].y > at.y) - (path[k].y < at.y);
                        dc.LineTo(at.x, at.y);
                    }
                }
            }
            {
                CQtDC dc(lines);
                dc.SelectObject(pen);
                dc.MoveTo(path[0].x, path[0].y);
                for (std::size_t k = 1; k < path.size(); ++k) {
                    dc.Flush(); // each line on its own
                    dc.LineTo(path[k].x, path[k].y);
                }
            }
            EXPECT_TRUE(steps == lines)
                << "pen style " << pen.style << ", from " << path[0].x << "," << path[0].y
                << " over " << path.size() << " corners";
        }
    }
}

// A steep curve's column, up and down and up again, with a line in from the left and with or
// without one out to the right: the same pixels as each line on its own, wherever the
// column's last point lies.
TEST(PixelLines, UpAndDownInOneColumnPaintsAsItsLines) {
    const std::vector<std::vector<int>> columns = {
        {10, 30, 2, 20},     // the last point inside the rows reached before
        {10, 30, 40},        // straight down
        {10, 2, 30, 45},     // the last point below every other
        {20, 3, 25, 1},      // the last point above every other
        {20, 20, 5, 5, 33},  // repeated points
        {12, 30, 12, 30, 8}, // back and forth
    };
    for (const std::vector<int>& rows : columns) {
        for (const bool lineOut : {false, true}) {
            std::vector<CPoint> path{{2, 15}};
            for (const int y : rows) {
                path.push_back({20, y});
            }
            if (lineOut) {
                path.push_back({38, 25});
            }
            QImage together = White(40, 50);
            QImage apart = White(40, 50);
            for (const bool onItsOwn : {false, true}) {
                CQtDC dc(onItsOwn ? apart : together);
                dc.MoveTo(path[0].x, path[0].y);
                for (std::size_t k = 1; k < path.size(); ++k) {
                    if (onItsOwn) {
                        dc.Flush();
                    }
                    dc.LineTo(path[k].x, path[k].y);
                }
            }
            EXPECT_TRUE(together == apart)
                << "column from row " << rows.front() << " to row " << rows.back() << " over "
                << rows.size() << " points" << (lineOut ? ", line out" : "");
        }
    }
}

} // namespace
