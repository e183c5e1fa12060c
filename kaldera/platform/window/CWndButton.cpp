#include "CWnd.h"

#include <QAbstractButton>
#include <QButtonGroup>

// Check boxes and radio buttons: the check state.

int CWnd::GetCheck() const {
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::SetCheck(int check) {
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    if (!button) {
        return;
    }
    // A group of radio buttons is exclusive for the user; the program may clear them all.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && check == BST_UNCHECKED) {
        group->setExclusive(false);
    }
    button->setChecked(check != BST_UNCHECKED);
    if (exclusive && check == BST_UNCHECKED) {
        group->setExclusive(true);
    }
}
