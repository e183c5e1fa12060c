#pragma once

#include "CDialog.h"
#include "CNumEdit.h"
#include "CToolPlot.h"
#include "ResultTable.h"
#include "ToolIds.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class CBitmapButton;
class CPopupMenu;

// The context menu's "Copy Results" command.
constexpr int IDM_COPY_RESULTS = 32900;

// The number of the registered message "commdlg_help" that F1 posts to the active dialog;
// 0 when registration failed (then F1 does nothing in dialogs). Set by the main frame.
extern unsigned HelpMessageId;

// One numeric field of a tool: its edit control, its type (NE_DECIMAL, NE_HEX, ...), the
// accepted range, the value it shows first (written "%.0f") and what a screen reader calls
// it (its label or its formula symbol).
struct CToolField {
    int id;
    unsigned type;
    double minimum;
    double maximum;
    double initial;
    std::string_view name;
};

// The frame every tool dialog is built on: a modal dialog on the tool's template with picture
// buttons, numeric fields from a table, a background painted after the Options setting, the
// Help button and F1 opening the tool's help topic, and the Plot button protocol.
//
// Set-up (OnInitDialog) loads every picture button of the template, attaches the fields of
// the table in its order, runs InitControls, then Recompute once with every initial value,
// and gives the first field the focus with its text selected. Afterwards every change of a
// field of the table runs Recompute, unless the tool's message map binds that change itself.
class CToolDialog : public CDialog {
public:
    CToolDialog(int templateId, unsigned long helpContext, std::span<const CToolField> fields = {},
                CWnd* parent = nullptr);
    ~CToolDialog() override;

    unsigned long HelpContext() const { return m_helpContext; }
    // The plot window, or nullptr when none is open.
    CToolPlot* PlotWindow() const;

    bool OnInitDialog() override;
    bool OnCommand(unsigned code, int id) override;
    // The context menu: "Copy" of the result it was opened on, "Copy Results", the tool's
    // own items; on an edit control (a field or a matrix cell) after its own editing items.
    bool OnContextMenu(CWnd* control, CPoint screenPoint) override;
    // What "Copy Results" puts on the clipboard: the title, the equation where the tool has
    // one, then the texts of the result areas line by line, cells separated by tabs.
    std::string ResultsText() const;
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
    // The tool's computation: reads the fields, writes the result texts, redraws the plot.
    virtual void Recompute() {}
    // Set-up of the tool's other controls (check boxes, lists), after the fields are
    // attached and before the first Recompute.
    virtual void InitControls() {}
    // Called by Plot when no plot window is open; nullptr: the tool has no plot.
    virtual std::unique_ptr<CToolPlot> CreatePlotWindow() { return nullptr; }
    // Whether OK destroys the plot window before it ends the dialog; by default it ends the
    // dialog first.
    virtual bool ClosesPlotBeforeEnding() const { return false; }

    // The parts of the dialog (template units) whose texts are the tool's results; none:
    // the whole dialog.
    virtual std::vector<DialogRect> ResultAreas() const { return {}; }
    // The same in pixels of the client area, for results placed at run time; the default
    // maps ResultAreas.
    virtual std::vector<CRect> ResultRects() const;
    // Whether the numeric fields in the result areas count as results too (tools whose
    // fields show each other's results).
    virtual bool ResultsIncludeFields() const { return false; }
    // Whether the drop-down lists in the result areas count as results with the entry they
    // show (a list of computed points).
    virtual bool ResultsIncludeLists() const { return false; }
    // The equation the results belong to, for Copy Results; empty when the tool has none.
    virtual std::string ResultsEquation() const { return {}; }
    // The tool's own context-menu items, and what choosing one of them does.
    virtual void AppendContextMenuItems(CPopupMenu& menu) { (void)menu; }
    virtual void OnContextMenuCommand(int id) { (void)id; }

    // The numeric field of the table with control id; the id must be one of the table's.
    CNumEdit& Field(int id);
    double FieldValue(int id) const;

    // Writes the result table: cell c of row r goes to control IDC_RESULT_TABLE + r * n + c,
    // n being the number of cells per row (137 - 148 for four columns).
    void WriteResultTable(const CResultTable& table);

    // Loads the picture buttons by id (each from its caption's bitmaps). A dialog object that
    // runs again replaces the buttons of its earlier window instead of piling them up.
    void AutoLoadButtons(std::initializer_list<int> ids);
    std::size_t PictureButtonCount() const { return m_buttons.size(); }
    // For recompute: repaints an open plot window.
    void RedrawPlot();
    // Destroys the plot window, if any.
    void ClosePlotWindow();

private:
    void LoadTemplateButtons();
    void AttachFields();
    int FieldIndex(int id) const; // -1: not a field of the table
    bool IsResultControl(const CWnd& control) const;

    unsigned long m_helpContext;
    std::vector<CToolField> m_fieldTable;
    std::vector<std::unique_ptr<CNumEdit>> m_fields; // one per row of m_fieldTable
    bool m_settingUp = false;
    std::unique_ptr<CToolPlot> m_plot;
    std::map<int, std::unique_ptr<CBitmapButton>> m_buttons; // by control id
};
