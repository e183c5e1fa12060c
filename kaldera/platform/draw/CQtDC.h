#pragma once

#include "CDC.h"

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QImage;

// The device context on Qt: draws with a QPainter on a widget, an image or a printer, with
// the pixel rules of the old system (LineTo leaves out its end point; a rectangle with a
// one-pixel pen covers left .. right-1 by top .. bottom-1; pattern brushes are tiled from
// the device origin; a pen of width 0 or 1 is one device pixel wide at any zoom).
//
// Consecutive LineTo calls with one pen are collected into one polyline, and where several
// points fall into one device pixel column only the first, the extremes (in drawing order)
// and the last are kept. The picture is the same; dense curves cost far less. The polyline
// is drawn before any other drawing call and when the context ends (Flush, destructor).
class CQtDC : public CDC {
public:
    // Draws with painter, which stays the caller's; device gives the size and resolution.
    CQtDC(QPainter& painter, const QPaintDevice& device);
    // Draws on image until destroyed.
    explicit CQtDC(QImage& image);
    ~CQtDC() override;

    int GetDeviceCaps(int index) const override;
    // Draws what is collected; call before using the painter directly.
    void Flush();

protected:
    CQtDC();
    // For subclasses that begin their painter later (the printer context).
    void Begin(QPainter& painter, const QPaintDevice& device);
    // The device measured before drawing begins (printer contexts measure before StartDoc).
    void SetDevice(const QPaintDevice& device);
    void End();
    bool IsBegun() const { return m_painter != nullptr; }

    void DeviceLine(CPoint from, CPoint to, const CPen& pen, int width) override;
    void DevicePolyDraw(CPoint start, const CPoint* points, const unsigned char* types, int count,
                        const CPen& pen, int width) override;
    bool DeviceFoldsPixelColumns() const override { return true; }
    void DeviceRectangle(const CRect& rect, const CPen& pen, int width,
                         const CBrush& brush) override;
    void DeviceFillRect(const CRect& rect, const CBrush& brush) override;
    void DeviceText(CPoint at, std::string_view text, const CRect* clip) override;
    CSize DeviceTextExtent(std::string_view text) override;
    int DeviceCharWidth(unsigned char c) override;
    TEXTMETRIC DeviceTextMetrics() override;
    void DeviceFontChanged(const CFont& font, int deviceHeight, int deviceWidth) override;

private:
    struct State;
    // The state with the selected font made ready for drawing or measuring text.
    State& FontState();
    void AddPoint(CPoint p);
    void FlushColumn();
    void DrawPixelExactLines();
    std::unique_ptr<State> m_state;
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
};
