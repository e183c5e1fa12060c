#include "CNumEdit.h"

#include "Feedback.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

CNumEdit::CNumEdit() = default;

CNumEdit::~CNumEdit() {
    if (m_edit) {
        m_edit->removeEventFilter(this);
    }
}

void CNumEdit::Hook(QLineEdit* edit) {
    m_edit = edit;
    m_edit->installEventFilter(this);
    // textEdited comes just before textChanged and only for the user's changes; the check runs
    // on textChanged, after the dialog's own change handler connected before us.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
    connect(m_edit, &QLineEdit::textChanged, this, &CNumEdit::OnTextChanged);
    m_previousText = ToLatin1(m_edit->text());
}

void CNumEdit::AttachField(QLineEdit* edit, int controlId, QWidget* parent, unsigned typeFlags,
                           double minimum, double maximum, double initial, bool twoDecimals) {
    m_controlId = controlId;
    m_parent = parent;
    m_typeFlags = typeFlags;
    Hook(edit);
    SetValue(initial, twoDecimals);
    SetRange(minimum, maximum);
}

QLineEdit* CNumEdit::Create(unsigned typeFlags, int x, int y, int width, int height,
                            QWidget* parent, int controlId) {
    m_typeFlags = typeFlags;
    m_controlId = controlId;
    m_parent = parent;
    auto* edit = new QLineEdit(QStringLiteral("12"), parent);
    edit->setGeometry(x, y, width, height);
    edit->show();
    Hook(edit);
    SetRange(-32767, 32767);
    m_notify = 1;
    return edit;
}

void CNumEdit::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_rangeMessage = FormatRangeMessage(minimum, maximum);
}

double CNumEdit::GetValue() const {
    return NumEditValue(GetText());
}

std::string CNumEdit::GetText() const {
    return m_edit ? ToLatin1(m_edit->text()) : std::string();
}

void CNumEdit::SetText(const std::string& text) {
    if (!m_edit) {
        return;
    }
    m_notify = 0;
    m_edit->setText(QString::fromLatin1(text.c_str()));
    m_notify = 1;
}

void CNumEdit::SetValue(double value, bool twoDecimals) {
    SetText(FormatNumEditValue(value, twoDecimals));
}

void CNumEdit::SelectAllAndFocus() {
    if (m_edit) {
        m_edit->selectAll();
        m_edit->setFocus(Qt::OtherFocusReason);
    }
}

void CNumEdit::SetAcceptedHandler(std::function<void(int)> handler) {
    m_accepted = std::move(handler);
}

bool CNumEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only printable characters are typed text; control keys (Backspace, Delete,
        // shortcuts) change the text through the edit and are checked afterwards.
        const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 0x20 &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable) {
            const QChar c = typed.at(0);
            if (typed.size() != 1 || c.unicode() > 0x7F ||
                !NumEditAcceptsChar(m_typeFlags, static_cast<char>(c.unicode()))) {
                Refuse();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void CNumEdit::OnTextChanged() {
    const bool userEdit = m_userEdit;
    m_userEdit = false;
    if (m_restoring) {
        return;
    }
    const std::string text = GetText();
    if (!userEdit) {
        m_previousText = text; // set by the program: taken as it is
        return;
    }
    // Pasted, dropped or undone text must hold only characters that could have been typed.
    NumTextCheck check = NumEditAcceptsInsertion(m_typeFlags, text) ? NumTextCheck::Pass
                                                                     : NumTextCheck::Fail;
    if (check == NumTextCheck::Pass) {
        check = CheckNumEditText(m_typeFlags, m_minimum, m_maximum, text);
    }
    if (check == NumTextCheck::Pass) {
        m_previousText = text;
        if (m_notify == 1 && m_accepted) {
            m_accepted(m_controlId);
        }
        return;
    }
    if (check == NumTextCheck::OutOfRange) {
        WidgetMessageBox(m_parent, m_rangeMessage);
    }
    RestorePreviousText();
    Refuse();
}

// Puts the last accepted text back as the user's own change, so that the change notice of
// the restored text arrives with the modified flag set: a dialog that converts only the
// user's changes then shows the restored value, not the refused one.
void CNumEdit::RestorePreviousText() {
    if (!m_edit) {
        return;
    }
    m_restoring = true;
    m_edit->selectAll();
    if (m_previousText.empty()) {
        m_edit->del();
    } else {
        m_edit->insert(QString::fromLatin1(m_previousText.c_str()));
    }
    m_edit->setModified(true);
    m_restoring = false;
}

void CNumEdit::Refuse() {
    WidgetBeep();
    if (m_parent) {
        m_parent->setEnabled(true);
    }
    SelectAllAndFocus();
}
