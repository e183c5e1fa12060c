/*
 * Sets the selection of a line edit and reads or sets its modified flag; with any other widget, or
 * none, the setters do nothing and GetModify returns false.
 */
#include "CWnd.h"

#include <QLineEdit>

#include <algorithm>

// Edit controls: the selection and the modified flag.

void CWnd::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        const int length = static_cast<int>(edit->text().size());
        if (start == 0 && end == -1) {
            edit->selectAll();
        } else if (start == -1) {
            edit->deselect();
        } else {
            // With five characters, SetSel(2, 99) gives from 2 and to 5, a selection of three.
            const int from = std::clamp(start, 0, length);
            const int to = end < 0 ? length : std::clamp(end, 0, length);
            edit->setSelection(from, to - from);
        }
    }
}

bool CWnd::GetModify() const {
    auto* edit = qobject_cast<QLineEdit*>(m_hWnd);
    return edit && edit->isModified();
}

void CWnd::SetModify(bool modified) {
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        edit->setModified(modified);
    }
}
