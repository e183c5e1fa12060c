#pragma once

#include "GdiObjects.h"

#include <string>
#include <string_view>
#include <vector>

// One call made on a device context, in logical units, as a recorder sees it.
struct DCCall {
    enum class Op {
        SelectPen,
        SelectBrush,
        SelectFont,
        SetBkMode,
        SetBkColor,
        SetTextColor,
        SetMapMode,
        SetWindowExt,
        SetViewportExt,
        SetViewportOrg,
        MoveTo,
        LineTo,
        Rectangle,
        FillRect,
        TextOut,
        ExtTextOut,
    };
    Op op = Op::MoveTo;
    int a = 0, b = 0, c = 0, d = 0; // coordinates or the value set
    std::string text;               // text drawn, or the face of a selected font
    CPen pen;                       // pen in effect (lines, rectangles) or selected
    CBrush brush;                   // brush in effect (rectangles, fills) or selected
};

// A device context: the state of one drawing (selected objects, colours, background mode,
// mapping, current position) over a device back end that paints in device pixels. Drawing
// code of every kind goes through this class, so the same code draws on a window, an image,
// a printer, or a recorder in tests.
//
// Mapping: in MM_TEXT one logical unit is one pixel; in MM_ANISOTROPIC a logical point lands
// at (x - 0) * viewportExtX / windowExtX + viewportOrgX (likewise y), rounded to the nearest
// pixel. Extents act only in MM_ANISOTROPIC; the viewport origin acts in both modes.
class CDC {
public:
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Objects. Each call returns the object selected before.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    void SelectStockObject(StockObject id);
    const CPen& GetCurrentPen() const { return m_pen; }
    const CBrush& GetCurrentBrush() const { return m_brush; }
    const CFont& GetCurrentFont() const { return m_font; }

    // Colours and background mode; each returns the previous value.
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

    // Mapping; each returns the previous value.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CPoint SetViewportOrg(int x, int y);
    CPoint LPtoDP(CPoint logical) const;
    CRect LPtoDP(const CRect& logical) const;

    // Drawing. LineTo does not paint its end point; Rectangle outlines with the pen and fills
    // with the brush, covering left .. right-1 by top .. bottom-1 with a one-pixel pen.
    CPoint MoveTo(int x, int y);
    void LineTo(int x, int y);
    CPoint GetCurrentPosition() const { return m_position; }
    // A run of MoveTo (PT_MOVETO) and LineTo (PT_LINETO) calls made as one: the same
    // picture and the same record, with the mapping and the device's bookkeeping done once
    // for the run (a curve of many samples).
    void PolyDraw(const CPoint* points, const unsigned char* types, int count);
    // Whether lines go to a device that folds each pixel column of a polyline to its first
    // point, the first points to reach the column's lowest and highest rows, and its last
    // point (the window, printer and picture devices do): a curve may then hand it only those
    // points of a column, and any others, for the same picture. Never while recording.
    bool FoldsPixelColumns() const {
        return !m_log && m_pen.style != PS_NULL && DeviceFoldsPixelColumns();
    }
    // The last logical x from x up to limit that the mapping puts into x's device column;
    // widthHint, the width of the column before (in logical units), is tried first.
    int DeviceColumnEnd(int x, int limit, int widthHint) const;
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const CRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FillRect(const CRect& rect, const CBrush& brush);
    void TextOut(int x, int y, std::string_view text);
    // With ETO_CLIPPED the text is cut at the rectangle.
    void ExtTextOut(int x, int y, unsigned options, const CRect& rect, std::string_view text);

    // Text measures in logical units, with the selected font.
    CSize GetTextExtent(std::string_view text);
    int GetCharWidth(unsigned char c);
    TEXTMETRIC GetTextMetrics();

    virtual int GetDeviceCaps(int index) const = 0;

    // Every later call is appended to log (nullptr stops recording).
    void SetRecorder(std::vector<DCCall>* log) { m_log = log; }

protected:
    CDC() = default;

    // The device back end. Coordinates are device pixels; the pen width is already converted
    // to device pixels (at least 1).
    virtual void DeviceLine(CPoint from, CPoint to, const CPen& pen, int width) = 0;
    // The lines of a PolyDraw run in device pixels, from start on; by default one DeviceLine
    // for each PT_LINETO point.
    virtual void DevicePolyDraw(CPoint start, const CPoint* points, const unsigned char* types,
                                int count, const CPen& pen, int width);
    // True for a back end whose polylines fold pixel columns as FoldsPixelColumns describes.
    virtual bool DeviceFoldsPixelColumns() const { return false; }
    virtual void DeviceRectangle(const CRect& rect, const CPen& pen, int width,
                                 const CBrush& brush) = 0;
    virtual void DeviceFillRect(const CRect& rect, const CBrush& brush) = 0;
    // Draws text with the top-left corner of its first cell at 'at', with the selected font,
    // text colour and background mode and colour; clipped to 'clip' when given.
    virtual void DeviceText(CPoint at, std::string_view text, const CRect* clip) = 0;
    virtual CSize DeviceTextExtent(std::string_view text) = 0;
    virtual int DeviceCharWidth(unsigned char c) = 0;
    virtual TEXTMETRIC DeviceTextMetrics() = 0;
    // Called when the selected font changes, with its height and width scaled to device
    // pixels. Back ends call SyncDeviceFont() once they are ready, for the initial font.
    virtual void DeviceFontChanged(const CFont& font, int deviceHeight, int deviceWidth) = 0;
    void SyncDeviceFont();

private:
    int PenDeviceWidth() const;
    int ToDeviceX(int x) const;
    int ToDeviceY(int y) const;
    int LengthToDeviceY(int length) const;
    int LengthToLogicalX(int length) const;
    int LengthToLogicalY(int length) const;
    void Record(DCCall::Op op, int a = 0, int b = 0, int c = 0, int d = 0,
                std::string_view text = {});

    CPen m_pen = CPen::Stock(BLACK_PEN);
    CBrush m_brush = CBrush::Stock(WHITE_BRUSH);
    CFont m_font;
    int m_bkMode = OPAQUE;
    COLORREF m_bkColor = RGB(255, 255, 255);
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_mapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_viewportOrg{0, 0};
    CPoint m_position{0, 0};
    CPoint m_devicePosition{0, 0}; // m_position in device pixels, while valid
    bool m_devicePositionValid = false;
    std::vector<CPoint> m_devicePoints; // a PolyDraw run mapped to device pixels
    std::vector<DCCall>* m_log = nullptr;
};
