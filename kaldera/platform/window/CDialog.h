#pragma once

#include "CWnd.h"
#include "DialogTemplate.h"

#include <memory>
#include <optional>

class QEventLoop;

// A dialog built from a template, modal (DoModal) or modeless (Create). A dialog with a menu
// takes the keys of the accelerator table of the menu's id; one without, the keys of the table
// of its own template id, if there is one. Their commands come to OnCommand.
//
// Modal: DoModal builds the window, disables the owner (the main window) and runs a nested
// event loop until EndDialog; it returns the result. Other windows (a modeless plot window,
// the help window) keep working. Enter presses the default button (IDOK unless DM_SETDEFID
// = WM_USER + 1 chose another id, or the push button that has the focus); Escape and the
// window's Close end the dialog through IDCANCEL.
//
// Modeless: Create builds and shows the window, owned by the main window; DestroyWindow (or
// the object's destructor) removes it.
class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    int DoModal();
    bool Create(int templateId, CWnd* parent = nullptr);
    bool Create() { return Create(m_templateId); }
    // Ends a modal dialog with result (its window is hidden at once and destroyed when
    // DoModal returns); hides a modeless one.
    void EndDialog(int result);
    bool IsModal() const { return m_loop != nullptr; }

    // Set-up after the controls exist. Return true to let the dialog give the focus to the
    // first control with WS_TABSTOP, false when the handler has set the focus itself.
    virtual bool OnInitDialog();
    // IDOK and IDCANCEL when the message map does not bind them: end with that result.
    virtual void OnOK();
    virtual void OnCancel();

    bool OnCommand(unsigned code, int id) override;

    // Check state of buttons by id; CheckRadioButton checks id and unchecks the others of
    // first .. last.
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    // The id Enter sends.
    void SetDefID(int id);
    int GetDefID() const { return m_defId; }
    // Focus to a control, selecting the whole text of an edit.
    void GotoDlgCtrl(CWnd* control);

    // A context-menu request (right mouse button or the menu key) on control, nullptr when it
    // was made on the dialog itself or on a control without an id; screenPoint is where the
    // menu goes. Return true when the request was handled.
    virtual bool OnContextMenu(CWnd* control, CPoint screenPoint) {
        (void)control;
        (void)screenPoint;
        return false;
    }
    // The size of the client area in pixels, for a dialog that places its controls at run
    // time. In a dialog whose client area scrolls it is the size of what scrolls, and the
    // window keeps its own size.
    void SetClientSize(CSize size);
    // Dialog units of this dialog's font to pixels.
    CRect MapDialogRect(const DialogRect& units) const;
    CSize DialogBaseUnits() const;

    int GetTemplateId() const { return m_templateId; }

protected:
    LRESULT DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CDialogWidget;
    bool Build(int templateId, bool modal);
    void PressEnter();
    void OnMenuCommand(int id);

    struct Owner;
    int m_templateId;
    CWnd* m_parent;
    std::unique_ptr<Owner> m_owner; // the window disabled while modal
    int m_defId = IDOK;
    int m_result = 0;
    QEventLoop* m_loop = nullptr;
    std::optional<int> m_endedWith;
};

// Dialog units to pixels for a font with the given average character width and height
// (x = units * width / 4, y = units * height / 8).
CRect DialogUnitsToPixels(const DialogRect& units, CSize baseUnits);

// The background and text colours of every dialog created from now on (the old system's
// program-wide dialog colours).
void SetDialogBkColor(COLORREF background, COLORREF text);
