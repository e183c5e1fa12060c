#pragma once

#include "CWnd.h"
#include "NumEditRules.h"

#include <string>

class QObject;

// The validated numeric entry field, attached to an edit control of a dialog (AttachField) or
// created at run time (Create). Typed characters are filtered by number base; after every
// change the user makes the whole text is checked (decimal places, sign, range, base limits).
// A change that fails puts the previous text back, beeps and, for a decimal value out of
// range, first shows the range message.
//
// Typing works as the dialogs expect: the edit's change notice (EN_CHANGE) reaches the
// dialog right after the character went in, before the check; an accepted keystroke is
// then announced with WM_USER + 1 (wParam = control id). Changes that do not come as typed
// characters - the Delete key, cut, paste, drag and drop, undo, text set by assistive
// technology through the accessibility interface - run the same checks, so no text of any
// size or value gets into the field; only the program's own SetWindowText is taken as it is.
class CNumEdit : public CWnd {
public:
    CNumEdit() = default;
    ~CNumEdit() override;

    // Takes over edit control id of parent: stores id, parent and flags, shows the initial
    // value ("%.2f" with twoDecimals, else "%.0f") and sets the range.
    void AttachField(int controlId, CWnd* parent, unsigned typeFlags, double minimum,
                     double maximum, double initial, bool twoDecimals);
    // A new edit child of parent at rect showing "12", range -32767 to 32767.
    bool Create(unsigned typeFlags, const CRect& rect, CWnd* parent, int controlId);

    void SetRange(double minimum, double maximum);
    double GetValue() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetValue(double value, bool twoDecimals);
    void SelectAllAndFocus();

    unsigned TypeFlags() const { return m_typeFlags; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    const std::string& RangeMessage() const { return m_rangeMessage; }

    void OnChar(unsigned ch) override;

private:
    // Changes of the text that did not come through OnChar.
    void WatchOtherEdits();
    void OnTextChanged(bool userEdit);
    NumTextCheck CheckText(const std::string& text);
    void RefuseChange(const std::string& previous);
    void RejectKeystroke();
    std::string ReadText() const;

    unsigned m_typeFlags = 0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_controlId = 0;
    std::string m_rangeMessage;
    CWnd* m_parent = nullptr;
    int m_notify = 1;

    std::string m_previousText; // the last text accepted or set by the program
    bool m_inChar = false;      // OnChar is handling a keystroke
    bool m_userEdit = false;    // the change under way is the user's
    bool m_restoring = false;
    QObject* m_watcher = nullptr;
};
