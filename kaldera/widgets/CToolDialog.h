#pragma once

#include "CDialog.h"
#include "CToolPlot.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>

class CBitmapButton;

// The number of the registered message "commdlg_help" that F1 posts to the active dialog;
// 0 when registration failed (then F1 does nothing in dialogs). Set by the main frame.
extern unsigned HelpMessageId;

// Control ids every tool dialog shares.
constexpr int IDC_TOOL_HELP = 105;
constexpr int IDC_TOOL_PLOT = 106;

// The frame every tool dialog is built on: a modal dialog on the tool's template with picture
// buttons, a background painted after the Options setting, the Help button and F1 opening the
// tool's help topic, and the Plot button protocol. A tool derives from it, attaches its
// numeric fields in OnInitDialog, binds EN_CHANGE of its fields to its recompute in its
// message map, and, if it plots, overrides CreatePlotWindow.
class CToolDialog : public CDialog {
public:
    CToolDialog(int templateId, unsigned long helpContext, CWnd* parent = nullptr);
    ~CToolDialog() override;

    unsigned long HelpContext() const { return m_helpContext; }
    // The plot window, or nullptr when none is open.
    CToolPlot* PlotWindow() const;

    void OnPaint(CDC& dc) override;

    // Message handlers of the frame (bound in s_messageMap).
    void OnPlot();
    void OnHelpButton();
    LRESULT OnHelpMessage(WPARAM, LPARAM);
    void OnOK() override;
    void OnCancel() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // Loads the picture buttons by id (each from its caption's bitmaps). A dialog object that
    // runs again replaces the buttons of its earlier window instead of piling them up.
    void AutoLoadButtons(std::initializer_list<int> ids);
    std::size_t PictureButtonCount() const { return m_buttons.size(); }
    // Called by Plot when no plot window is open; nullptr: the tool has no plot.
    virtual std::unique_ptr<CToolPlot> CreatePlotWindow() { return nullptr; }
    // For recompute: repaints an open plot window.
    void RedrawPlot();
    // Destroys the plot window, if any.
    void ClosePlotWindow();

private:
    unsigned long m_helpContext;
    std::unique_ptr<CToolPlot> m_plot;
    std::map<int, std::unique_ptr<CBitmapButton>> m_buttons; // by control id
};
