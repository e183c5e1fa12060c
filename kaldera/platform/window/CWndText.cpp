/*
 * Writes and reads the text of a window, with the Qt setter picked by widget type. An edit stands
 * on g_editsBeingSet while its text is written, so a change handler can ask IsSettingText whether
 * the program is the one writing. The dialog-item calls find the control by id and pass the work
 * on to it.
 */
#include "CWnd.h"

#include "Accessibility.h"
#include "QtString.h"
#include "ShownText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {
// The edits whose text SetWindowText is writing now, innermost last (a change notice may set
// another edit's text).
std::vector<const QWidget*> g_editsBeingSet;
} // namespace

bool CWnd::IsSettingText() const {
    return m_hWnd && std::find(g_editsBeingSet.begin(), g_editsBeingSet.end(), m_hWnd) !=
                         g_editsBeingSet.end();
}

void CWnd::SetWindowText(std::string_view text) {
    if (!m_hWnd) {
        return;
    }
    const QString value = ToQt(text);
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        // Compared before setText, which signals a change only when the text differs; the equal
        // case has to be reported by hand below.
        const bool same = edit->text() == value;
        g_editsBeingSet.push_back(edit);
        edit->setText(value); // clears the modified flag
        g_editsBeingSet.pop_back();
        if (same) {
            // The old edit control reported every set text as a change.
            if (CWnd* parent = GetParent()) {
                parent->OnCommand(EN_CHANGE, GetDlgCtrlID());
            }
        }
    } else if (m_hWnd->isWindow()) {
        m_hWnd->setWindowTitle(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(m_hWnd)) {
        group->setTitle(value);
    } else if (auto* label = qobject_cast<QLabel*>(m_hWnd)) {
        label->setText(value);
    } else {
        // Other widgets take their text as a property, and setting one need not repaint them.
        m_hWnd->setProperty("text", value);
        m_hWnd->update();
    }
    AnnounceTextChange(m_hWnd);
}

std::string CWnd::GetWindowText() const {
    return m_hWnd ? FromQt(ShownText(m_hWnd)) : std::string();
}

void CWnd::SetDlgItemText(int id, std::string_view text) {
    if (CWnd* item = GetDlgItem(id)) {
        item->SetWindowText(text);
    }
}

std::string CWnd::GetDlgItemText(int id) const {
    CWnd* item = GetDlgItem(id);
    // An unknown id reads the same as a control with empty text.
    return item ? item->GetWindowText() : std::string();
}
