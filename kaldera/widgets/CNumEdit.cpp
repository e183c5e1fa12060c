#include "CNumEdit.h"

#include "MessageBox.h"

#include <QLineEdit>
#include <QObject>

#include <cctype>

CNumEdit::~CNumEdit() {
    delete m_watcher;
}

void CNumEdit::AttachField(int controlId, CWnd* parent, unsigned typeFlags, double minimum,
                           double maximum, double initial, bool twoDecimals) {
    m_controlId = controlId;
    m_parent = parent;
    m_typeFlags = typeFlags;
    parent->SetDlgItemText(controlId, FormatNumEditValue(initial, twoDecimals));
    SetRange(minimum, maximum);
    SubclassDlgItem(controlId, parent);
    WatchOtherEdits();
}

bool CNumEdit::Create(unsigned typeFlags, const CRect& rect, CWnd* parent, int controlId) {
    m_typeFlags = typeFlags;
    m_controlId = controlId;
    m_parent = parent;
    m_notify = 1;
    if (!CWnd::Create("edit", "12", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                      rect, parent, controlId)) {
        return false;
    }
    SetRange(-32767, 32767);
    WatchOtherEdits();
    return true;
}

void CNumEdit::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_rangeMessage = FormatRangeMessage(minimum, maximum);
}

std::string CNumEdit::ReadText() const {
    // While AttachField sets the initial text, a dialog's change handler may already read the
    // field: before it is attached, its text is read from the dialog's control of that id.
    std::string text = IsWindow() ? GetWindowText()
                       : m_parent ? m_parent->GetDlgItemText(m_controlId)
                                  : std::string();
    if (text.size() > kNumEditTextLimit) {
        text.resize(kNumEditTextLimit);
    }
    return text;
}

double CNumEdit::GetValue() const {
    return NumEditValue(ReadText());
}

std::string CNumEdit::GetText() const {
    return GetWindowText();
}

void CNumEdit::SetText(const std::string& text) {
    m_notify = 0;
    SetWindowText(text);
    m_notify = 1;
}

void CNumEdit::SetValue(double value, bool twoDecimals) {
    SetText(FormatNumEditValue(value, twoDecimals));
}

void CNumEdit::SelectAllAndFocus() {
    SetSel(0, -1);
    SetFocus();
}

void CNumEdit::RejectKeystroke() {
    MessageBeep(0xFFFFFFFFu);
    if (m_parent) {
        m_parent->EnableWindow(true);
    }
    SelectAllAndFocus();
}

NumTextCheck CNumEdit::CheckText(const std::string& text) {
    const NumTextCheck check = CheckNumEditText(m_typeFlags, m_minimum, m_maximum, text);
    if (check == NumTextCheck::OutOfRange) {
        MessageBox(m_parent, m_rangeMessage, GetAppTitle(), MB_ICONEXCLAMATION);
    }
    return check;
}

// Puts the previous text back and tells the dialog once more, now with the field marked as
// modified: the restored text is what the user's change left, so a dialog that converts
// only the user's changes (Base Conversion) shows the value of the restored text in all its
// fields instead of that of the refused one.
void CNumEdit::RefuseChange(const std::string& previous) {
    m_restoring = true;
    SetWindowText(previous);
    m_restoring = false;
    m_previousText = previous;
    RejectKeystroke();
    SetModify(true);
    if (m_parent) {
        m_parent->OnCommand(EN_CHANGE, m_controlId);
    }
}

void CNumEdit::OnChar(unsigned ch) {
    const char c = static_cast<char>(ch);
    if (ch > 0x7F || !NumEditAcceptsChar(m_typeFlags, c)) {
        RejectKeystroke();
        return;
    }
    const std::string saved = m_parent ? m_parent->GetDlgItemText(m_controlId) : ReadText();
    m_inChar = true;
    DefaultChar(); // the edit inserts the character; the dialog hears EN_CHANGE now
    m_inChar = false;
    const std::string text = ReadText();
    if (CheckText(text) != NumTextCheck::Pass) {
        RefuseChange(saved.substr(0, kNumEditTextLimit));
        return;
    }
    m_previousText = text;
    if (m_notify == 1 && m_parent) {
        m_parent->SendMessage(WM_USER + 1, static_cast<WPARAM>(m_controlId), 0);
    }
}

void CNumEdit::WatchOtherEdits() {
    auto* edit = qobject_cast<QLineEdit*>(GetSafeHwnd());
    if (!edit) {
        return;
    }
    m_previousText = ReadText();
    delete m_watcher;
    m_watcher = new QObject(edit);
    // textEdited comes just before textChanged, and only for the user's changes; the check
    // runs on textChanged, after the dialog's change notice, as for typed characters.
    QObject::connect(edit, &QLineEdit::textEdited, m_watcher, [this] { m_userEdit = true; });
    QObject::connect(edit, &QLineEdit::textChanged, m_watcher, [this] {
        const bool userEdit = m_userEdit;
        m_userEdit = false;
        OnTextChanged(userEdit);
    });
    QObject::connect(edit, &QObject::destroyed, m_watcher, [this] { m_watcher = nullptr; });
}

void CNumEdit::OnTextChanged(bool userEdit) {
    if (m_inChar || m_restoring) {
        return; // OnChar checks typed characters itself
    }
    const std::string text = ReadText();
    if (!userEdit && IsSettingText()) {
        m_previousText = text; // set by the program: taken as it is
        return;
    }
    // Typed, pasted, dropped, undone, or set by assistive technology through the
    // accessibility interface: checked alike, and it may hold only characters that could have
    // been typed.
    const bool typeable = NumEditAcceptsInsertion(m_typeFlags, GetWindowText());
    if (!typeable || CheckText(text) != NumTextCheck::Pass) {
        RefuseChange(m_previousText);
        return;
    }
    m_previousText = text;
    if (m_notify == 1 && m_parent) {
        m_parent->SendMessage(WM_USER + 1, static_cast<WPARAM>(m_controlId), 0);
    }
}
