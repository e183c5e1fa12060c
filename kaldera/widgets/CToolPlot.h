#pragma once

// What a tool dialog needs of its plot window. The tool owns at most one plot window object;
// its Plot button creates one or brings the open one forward, its recompute asks it to
// redraw, and closing the tool destroys it. A plot window class implements this interface
// and is made by the tool's CToolDialog::CreatePlotWindow.
class CToolPlot {
public:
    virtual ~CToolPlot() = default;
    // Whether the plot's window is still open (the user may have closed it).
    virtual bool IsAlive() const = 0;
    // Plot pressed while the window is open: bring it forward (and redraw or take the
    // focus, as the tool wants).
    virtual void Activate() = 0;
    // The tool's values changed: repaint with them.
    virtual void Redraw() = 0;
    // The tool closes: destroy the window (the object is deleted right after).
    virtual void Destroy() = 0;
};
