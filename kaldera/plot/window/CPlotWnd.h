#pragma once

#include "CGraphState.h"
#include "CPlotDescription.h"

#include "CDialog.h"
#include "CToolPlot.h"

#include <memory>
#include <string>

class CPlotCaption;
class CPrinterDC;

// The plot window of a tool: a resizable, modeless window (template 122, menu 123) with the
// caption strip showing the tool's equation and the plot below it. Every tool's plot window
// is this class with the tool's plot description; it reads the tool's values only through
// the description's evaluators and texts.
//
// Created by the tool's Plot button, closed by Exit, Escape or the system menu (the object
// stays until its tool deletes it), painted whenever it is invalidated.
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
    // leaves no file under that name. Returns whether the file was written.
    bool SavePicture(const std::string& path);
    // Ctrl+C: the plot as drawn now (without the mouse tip) to the clipboard.
    void CopyPicture();

    // How many times the window has been painted (tests and benchmarks wait for a repaint).
    int PaintCount() const { return m_paintCount; }

    // The mouse tip's text now (empty when none shows).
    const std::string& TipText() const { return m_tipText; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint(CDC& dc) override;
    void OnSize(int type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnTimer(unsigned id) override;
    void OnDestroy() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    void OnGraphSetup();
    void OnPrintSetup();
    void OnPrintSize(int id);
    void Close();
    void ShowTip();
    void HideTip();
    CRect PlotArea() const;

    CWnd* m_owner;
    CPlotDescription m_description;
    bool m_alive = false;
    CGraphState m_paintedState; // geometry of the last screen paint, for the mouse tip
    bool m_painted = false;
    int m_paintCount = 0;
    CPoint m_mouse;
    std::string m_tipText;
    std::unique_ptr<CWnd> m_tip;
};
