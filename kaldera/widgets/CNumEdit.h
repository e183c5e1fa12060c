#pragma once

#include "NumEditRules.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

// The validated numeric entry field. It sits on an edit control (attached to one of a
// dialog's controls, or created at run time), filters typed characters by number base and
// checks the whole text after every change the user makes - typing, Backspace, Delete, cut,
// paste, drag and drop, undo. A refused change puts the previous text back with a beep (and,
// for a decimal value out of range, the range message first).
//
// The edit's own change notice (EN_CHANGE, the edit's textChanged) reaches the dialog before
// the check, as the dialog's recompute expects; an accepted user change is then announced with
// the field's own notice (WM_USER + 1, the accepted callback).
class CNumEdit : public QObject {
    Q_OBJECT
public:
    CNumEdit();
    ~CNumEdit() override;

    // Takes over an edit control of a dialog: stores the id, parent and flags, shows the
    // initial value ("%.2f" with twoDecimals, else "%.0f") and sets the range.
    void AttachField(QLineEdit* edit, int controlId, QWidget* parent, unsigned typeFlags,
                     double minimum, double maximum, double initial, bool twoDecimals);
    // Creates a new edit child at rect (pixels) showing "12", range -32767 to 32767.
    QLineEdit* Create(unsigned typeFlags, int x, int y, int width, int height, QWidget* parent,
                      int controlId);

    void SetRange(double minimum, double maximum);
    double GetValue() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetValue(double value, bool twoDecimals);
    void SelectAllAndFocus();

    // WM_USER + 1: called with the control id after each accepted user change.
    void SetAcceptedHandler(std::function<void(int controlId)> handler);

    QLineEdit* Edit() const { return m_edit; }
    int ControlId() const { return m_controlId; }
    unsigned TypeFlags() const { return m_typeFlags; }
    const std::string& RangeMessage() const { return m_rangeMessage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hook(QLineEdit* edit);
    void OnUserEdited();
    void OnTextChanged();
    void Refuse();
    void RestorePreviousText();

    unsigned m_typeFlags = 0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_controlId = 0;
    std::string m_rangeMessage;
    QPointer<QWidget> m_parent;
    int m_notify = 1;

    QPointer<QLineEdit> m_edit;
    std::string m_previousText; // the last text that passed the check or that the program set
    bool m_userEdit = false;
    bool m_restoring = false;
    std::function<void(int)> m_accepted;
};
