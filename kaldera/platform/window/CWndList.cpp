/*
 * Works a drop-down list through the QComboBox behind the handle; with another kind of widget, or
 * none, changes do nothing and queries give -1, 0 or an empty string.
 */
#include "CWnd.h"

#include "QtString.h"

#include <QComboBox>

// Drop-down lists: the entries and the selection.

int CWnd::AddString(std::string_view text) {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo) {
        return -1;
    }
    combo->addItem(ToQt(text));
    // Entries are appended, so the new one has the last index: 2 for the third.
    return combo->count() - 1;
}

void CWnd::ResetContent() {
    if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) {
        combo->clear();
    }
}

int CWnd::GetCount() const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    return combo ? combo->count() : 0;
}

std::string CWnd::GetLBText(int index) const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo || index < 0 || index >= combo->count()) {
        return {};
    }
    return FromQt(combo->itemText(index));
}

int CWnd::GetCurSel() const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    return combo ? combo->currentIndex() : -1;
}

// An index of -1 clears the selection, so a result of -1 stands for that as well as for a refused
// index.
int CWnd::SetCurSel(int index) {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo || index < -1 || index >= combo->count()) {
        return -1;
    }
    combo->setCurrentIndex(index); // no CBN_SELCHANGE: only the user's choice raises it
    return index;
}
