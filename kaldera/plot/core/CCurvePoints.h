#pragma once

#include "CDC.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The MoveTo and LineTo points of a curve on their way to the device context, in runs of
// PolyDraw.
class CCurvePoints {
public:
    static constexpr int kRun = 1024;

    explicit CCurvePoints(CDC& dc) : m_dc(dc) {}

    void Add(CPoint p, unsigned char type) {
        if (m_count == kCapacity) {
            Send();
        }
        m_points[m_count] = p;
        m_types[m_count++] = type;
    }
    void Send() {
        m_dc.PolyDraw(m_points, m_types, m_count);
        m_count = 0;
    }

private:
    static constexpr int kCapacity = 2 * kRun + 2;

    CDC& m_dc;
    CPoint m_points[kCapacity];
    unsigned char m_types[kCapacity];
    int m_count = 0;
};

// Which points of a curve reach a device that folds pixel columns (CDC::FoldsPixelColumns):
// only those its fold keeps, for the same picture. In each device column these are the first
// point, every point beyond the logical rows the column's points have reached so far (the
// first points to reach its lowest and highest device rows are among them, whichever way the
// mapping turns y), and the last point. Held by value where the curve is drawn, so that its
// few numbers stay in registers.
class CColumnFold {
public:
    CColumnFold(const CDC& dc, int lastX) : m_dc(&dc), m_lastX(lastX) {}

    void Add(CCurvePoints& out, CPoint p, unsigned char type) {
        if (type == PT_MOVETO || p.x > m_columnEnd) {
            EmitPending(out);
            out.Add(p, type);
            BeginColumn(p);
        } else if (p.y < m_low || p.y > m_high) {
            m_hasPending = false;
            out.Add(p, type);
            m_low = std::min(m_low, p.y);
            m_high = std::max(m_high, p.y);
        } else {
            m_pending = p;
            m_hasPending = true;
        }
    }

    // The same as Add of (x0 + i, ys[i]) as PT_LINETO for i = 0 .. n - 1, x0 beyond the x
    // of every point added before: the points of a column are looked at only for rows beyond
    // those reached so far, most of them four at a time.
    void AddLines(CCurvePoints& out, int x0, const int* ys, int n) {
        int i = 0;
        while (i < n) {
            if (x0 + i > m_columnEnd) {
                EmitPending(out);
                const CPoint p{x0 + i, ys[i]};
                out.Add(p, PT_LINETO);
                BeginColumn(p);
                ++i;
                continue;
            }
            const auto columnEnd = static_cast<long long>(m_columnEnd) - x0 + 1;
            const int end = static_cast<int>(std::min<long long>(n, columnEnd));
            int low = m_low;
            int high = m_high;
            bool lastAdded = false;
            while (i < end) {
                if (end - i >= 4 && FourWithin(ys + i, low, high)) {
                    i += 4;
                    lastAdded = false;
                    continue;
                }
                const int y = ys[i];
                lastAdded = y < low || y > high;
                if (lastAdded) {
                    out.Add(CPoint{x0 + i, y}, PT_LINETO);
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
                ++i;
            }
            m_low = low;
            m_high = high;
            m_hasPending = !lastAdded;
            m_pending = CPoint{x0 + end - 1, ys[end - 1]};
        }
    }

    // Hands on the last point added, if it waits; the next one starts afresh (something else
    // is drawn from the last point in between).
    void Flush(CCurvePoints& out) {
        EmitPending(out);
        m_columnEnd = kNoColumn;
    }

private:
    static constexpr int kNoColumn = std::numeric_limits<int>::min();

    // Whether ys[0 .. 3] all lie within low .. high.
    static bool FourWithin(const int* ys, int low, int high) {
#if defined(__SSE2__)
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ys));
        const __m128i beyond = _mm_or_si128(_mm_cmplt_epi32(four, _mm_set1_epi32(low)),
                                            _mm_cmpgt_epi32(four, _mm_set1_epi32(high)));
        return _mm_movemask_epi8(beyond) == 0;
#else
        return std::all_of(ys, ys + 4, [=](int y) { return low <= y && y <= high; });
#endif
    }

    void EmitPending(CCurvePoints& out) {
        if (m_hasPending) {
            m_hasPending = false;
            out.Add(m_pending, PT_LINETO);
        }
    }
    void BeginColumn(CPoint p) {
        m_low = m_high = p.y;
        const int end = m_dc->DeviceColumnEnd(p.x, m_lastX, m_columnWidth);
        if (p.x == m_columnEnd + 1) {
            m_columnWidth = end - p.x + 1; // a whole column: the next one is tried as wide
        }
        m_columnEnd = end;
    }

    const CDC* m_dc;
    int m_lastX;
    int m_columnEnd = kNoColumn;
    int m_columnWidth = 0;
    int m_low = 0;
    int m_high = 0;
    CPoint m_pending;
    bool m_hasPending = false;
};
