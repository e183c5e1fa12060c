#pragma once

#include "CGraphState.h"
#include "CPlotDescription.h"

#include "CDialog.h"
#include "CToolPlot.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CPlotCaption;
class CPrinterDC;

// The plot window of a tool: a resizable, modeless window (template 122, menu 123) with the
// caption strip showing the tool's equation and the plot below it. Every tool's plot window
// is this class with the tool's plot description; it reads the tool's values only through
// the description's evaluators and texts.
//
// Created by the tool's Plot button, closed by Exit, Escape or the system menu (the object
// stays until its tool deletes it), painted whenever it is invalidated.
//
// The plot area takes the focus. The mouse wheel over it and the keys + (=) and - zoom one
// step along Graph Setup's scale and Home goes back to Graph Setup's default zoom, for every
// plot window: the run's settings change and every open plot window repaints. Left and Right
// move a read-out point one sample along the curves, End and Ctrl+End to the last sample in
// view and Ctrl+Home to the first; the point's read-out shows as the mouse tip does. A screen
// reader reads the area as a chart described by the zoom, the curves and the equation, and
// hears each move of the point (its read-out) and each change of the zoom ("Zoom in 2").
class CPlotWnd : public CDialog, public CToolPlot {
public:
    CPlotWnd(CWnd* owner, CPlotDescription description);
    ~CPlotWnd() override;

    // 1 from creation until the window is closed.
    bool IsAlive() const override { return m_alive; }
    // The tool's Plot button on the open window: to the front, then redrawn or given the
    // focus as the tool's plot description says.
    void Activate() override;
    // The tool's values changed.
    void Redraw() override;
    // The tool closes.
    void Destroy() override;
    CWnd* Owner() const { return m_owner; }
    const CPlotDescription& Description() const { return m_description; }

    // Checks the PrintSize menu item of value (by position, 80 % for unknown values) and
    // stores it as the program's PrintSize.
    void SetPrintSizeCheck(int value);

    // File > Print: the print dialog, then the page on the chosen printer. Cancel prints
    // nothing; a failing print job is not reported.
    void OnFilePrint();
    // Prints the page on dc (already made for a printer or a PDF file). Returns whether the
    // document was completed.
    bool PrintOn(CPrinterDC& dc);

    // File > Save Picture...: the save dialog, then SavePicture with the chosen name.
    void OnSavePicture();
    // Writes the plot as drawn now (without the mouse tip), at the window's size, to path: SVG
    // for a name ending in ".svg", else PNG. A failed write shows a message box naming the file and
    // leaves no file under that name; so does a name of what is not a file (a device, a named
    // pipe), which stays as it is. Returns whether the file was written.
    bool SavePicture(const std::string& path);
    // Ctrl+C: the plot as drawn now (without the mouse tip) to the clipboard.
    void CopyPicture();

    // How many times the window has been painted (tests and benchmarks wait for a repaint).
    int PaintCount() const { return m_paintCount; }

    // The mouse tip's text now (empty when none shows); also the keyboard read-out's while
    // that shows.
    const std::string& TipText() const { return m_tipText; }
    // Graph > Fine Plot: switches the setting for every plot window and repaints them.
    void OnFinePlot();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint(CDC& dc) override;
    void OnSize(int type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, int delta, CPoint point) override;
    bool OnKeyDown(unsigned key, unsigned flags) override;
    void OnTimer(unsigned id) override;
    void OnDestroy() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    void OnGraphSetup();
    void OnPrintSetup();
    void OnPrintSize(int id);
    void Close();
    void ShowTip(const std::string& text, CPoint at);
    void HideTip();
    CRect PlotArea() const;
    // Moves the read-out point to column (kept within the samples in view) and shows it.
    void MoveReadout(int column);
    // The read-out point's column in the last paint.
    int ReadoutColumn() const;
    // The plot area's description for a screen reader: zoom, curves, equation.
    std::string AccessibleDescription() const;
    // Tells a screen reader the plot area's description as it is now.
    void UpdateAccessibility();
    // The Fine Plot check of the Graph menu as the setting is now.
    void ShowFinePlotCheck();
    // One zoom step in (> 0) or out (< 0), after the wheel's pending turns; 0 goes back to
    // Graph Setup's default.
    void StepZoomBy(int direction);
    // The zoom the wheel has turned to, made the run's.
    void ApplyPendingZoom();
    // Makes zoom's zoom the run's; every open plot window repaints and tells its new zoom.
    static void ApplyZoom(const CGraphState& zoom);

    // Applies the zoom the wheel turned to once the events queued now are handled: fast
    // turning changes the settings and repaints once, to where the last notch took it.
    static constexpr unsigned kZoomTimer = 2;

    CWnd* m_owner;
    CPlotDescription m_description;
    bool m_alive = false;
    CGraphState m_paintedState; // geometry of the last screen paint, for the read-outs
    bool m_painted = false;
    int m_paintCount = 0;
    CPoint m_mouse;
    std::string m_tipText;
    std::unique_ptr<CWnd> m_tip;
    double m_readoutX = 0;    // function-unit x of the keyboard read-out point
    int m_wheelRemainder = 0; // wheel turned by less than a notch so far
    // The zoom the wheel has turned to since it was last applied (zoom and zoomIn).
    std::optional<CGraphState> m_pendingZoom;
};

// Every plot window with a window now.
std::vector<CPlotWnd*> OpenPlotWindows();
