// The quick ways a dense curve takes to the device: its rows worked out a run at a time, and a
// run drawn to from end to end handed to the column fold in one piece. Each must give what
// the plain way gives, value by value and point by point.
#include "CCurvePoints.h"
#include "SampleRows.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(ScreenRows, EveryRowIsTheClampedValueNegated) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<CValue> table = {
        {0.0},        {-0.0},      {0.5},
        {-0.5},       {3.7},       {-3.7},
        {19999.99},   {-19999.99}, {20000.0},
        {-20000.0},   {20000.5},   {-20000.5},
        {1e300},      {-1e300},    {inf},
        {-inf},       {nan},       {123.0, true},
        {-5e9, true}, {nan, true}, {42.0, false, true}, // undefined counts as its value
    };
    // Every start and length, so that each value comes first and second of a pair and last
    // of an odd run.
    for (std::size_t start = 0; start < table.size(); ++start) {
        for (std::size_t count = 0; start + count <= table.size(); ++count) {
            std::vector<int> rows(count, -1);
            const CSampleRows run =
                ScreenRows(table.data() + start, static_cast<int>(count), rows.data());
            CSampleRows expected;
            for (std::size_t i = 0; i < count; ++i) {
                const CValue& v = table[start + i];
                EXPECT_EQ(rows[i], -ClampToScreen(v))
                    << v.value << " overflowed " << v.OverflowFlag;
                expected.low = std::min(expected.low, rows[i]);
                expected.high = std::max(expected.high, rows[i]);
                expected.overflowed = expected.overflowed || v.OverflowFlag;
            }
            EXPECT_EQ(run.low, expected.low) << start << "+" << count;
            EXPECT_EQ(run.high, expected.high) << start << "+" << count;
            EXPECT_EQ(run.overflowed, expected.overflowed) << start << "+" << count;
        }
    }
}

// A device that folds pixel columns, keeping the points and kinds the curve hands it.
class CFoldingDC : public CRecordingDC {
public:
    CFoldingDC() { SetRecorder(nullptr); }
    std::vector<CPoint> points;
    std::vector<unsigned char> types;

protected:
    bool DeviceFoldsPixelColumns() const override { return true; }
    void DevicePolyDraw(CPoint, const CPoint* p, const unsigned char* t, int count, const CPen&,
                        int) override {
        points.insert(points.end(), p, p + count);
        types.insert(types.end(), t, t + count);
    }
};

// Rows of a curve: flat stretches, slow waves, noise and jumps to the screen limits.
std::vector<int> CurveRows(int count) {
    std::vector<int> rows;
    unsigned seed = 2024;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int noise = static_cast<int>((seed >> 16) % 2001) - 1000;
        switch ((i / 300) % 4) {
        case 0:
            rows.push_back(0);
            break;
        case 1:
            rows.push_back(static_cast<int>(400 * std::sin(i / 37.0)));
            break;
        case 2:
            rows.push_back(noise);
            break;
        default:
            rows.push_back(noise > 900 ? 20000 : (noise < -900 ? -20000 : noise / 50));
            break;
        }
    }
    return rows;
}

// The runs go whole to the fold (AddLines) or point by point (Add): the device must get the
// same points either way, for columns of one logical unit and of many, across runs.
TEST(ColumnFold, ARunInOnePieceGivesTheSamePointsAsPointByPoint) {
    const std::vector<int> rows = CurveRows(5000);
    const int firstX = -2500;
    const int lastX = firstX + static_cast<int>(rows.size()) - 1;
    for (const int unitsPerColumn : {1, 2, 3, 7, 100}) {
        for (const int runLength : {1, 5, 1024}) {
            std::vector<CPoint> results[2];
            for (const bool whole : {false, true}) {
                CFoldingDC dc;
                dc.SetMapMode(MM_ANISOTROPIC);
                dc.SetWindowExt(unitsPerColumn, unitsPerColumn);
                dc.SetViewportExt(1, 1);
                dc.SetViewportOrg(960, 540);
                CCurvePoints points(dc);
                CColumnFold fold(dc, lastX);
                fold.Add(points, CPoint{firstX, rows[0]}, PT_MOVETO);
                for (std::size_t first = 0; first < rows.size(); first += runLength) {
                    const int n = std::min(runLength, static_cast<int>(rows.size() - first));
                    const int x0 = firstX + static_cast<int>(first);
                    if (whole) {
                        fold.AddLines(points, x0, rows.data() + first, n);
                    } else {
                        for (int i = 0; i < n; ++i) {
                            fold.Add(points, CPoint{x0 + i, rows[first + i]}, PT_LINETO);
                        }
                    }
                    points.Send();
                }
                fold.Flush(points);
                points.Send();
                results[whole] = dc.points;
                EXPECT_EQ(std::count(dc.types.begin(), dc.types.end(), PT_MOVETO), 1);
            }
            EXPECT_EQ(results[0], results[1])
                << unitsPerColumn << " units a column, runs of " << runLength;
            // Wide columns are folded indeed: most points are left out.
            if (unitsPerColumn == 100) {
                EXPECT_LT(results[1].size(), rows.size() / 2);
            }
        }
    }
}

} // namespace
