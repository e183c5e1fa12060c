/*
 * Presents a combo box through two interfaces at once: the widget's own, with name, value, state
 * and actions, and a read-only text holding the current entry. Both take the entry from Shown at
 * each call, so nothing is cached and nothing needs refreshing when the selection changes. The
 * offset methods build on one another: before and after move the offset by one and leave the rest
 * to textAtOffset, which cuts the text with the two-offset overload of text.
 */
#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

CComboBoxAccessible::CComboBoxAccessible(QWidget* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox* CComboBoxAccessible::Combo() const {
    // Unchecked: the constructor takes any QWidget, so its caller must pass a QComboBox.
    return static_cast<QComboBox*>(widget());
}

QString CComboBoxAccessible::Shown() const {
    return Combo()->currentText();
}

// Qt finds the text methods only through this cast; inheriting the interface is not enough.
void* CComboBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString CComboBoxAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // An accessible name set on the combo box wins; otherwise the entry stands in for it.
        return widget()->accessibleName().isEmpty() ? Shown() : widget()->accessibleName();
    case QAccessible::Value:
        return Shown();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State CComboBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view() && Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
}

// The list of entries, as Qt shows it (a screen reader moves through it while it is open).
int CComboBoxAccessible::childCount() const {
    return Combo()->view() ? 1 : 0;
}

QAccessibleInterface* CComboBoxAccessible::child(int index) const {
    return index == 0 && Combo()->view() ? QAccessible::queryAccessibleInterface(Combo()->view())
                                         : nullptr;
}

int CComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && Combo()->view() && child->object() == Combo()->view() ? 0 : -1;
}

QStringList CComboBoxAccessible::actionNames() const {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
}

// Both actions open the list; other names go to the base class.
void CComboBoxAccessible::doAction(const QString& action) {
    if (action == QAccessibleActionInterface::showMenuAction() ||
        action == QAccessibleActionInterface::pressAction()) {
        Combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(action);
}

// Offsets are clamped, and a negative end means the end of the entry. For "2 Rows", 2 and -1 give
// "Rows"; 4 and 2 give an empty text, as the end is raised to the start.
QString CComboBoxAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    startOffset = qBound(0, startOffset, static_cast<int>(shown.size()));
    endOffset = endOffset < 0 ? static_cast<int>(shown.size())
                              : qBound(startOffset, endOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int CComboBoxAccessible::characterCount() const {
    return static_cast<int>(Shown().size());
}

void CComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// The entry is one line: every boundary but a character's takes all of it.
QString CComboBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // For "2 Rows", the character at offset 2 is "R" with the range 2 to 3. Offset 6, just past
    // the last character, falls to the other branch and gives the whole entry.
    if (boundaryType == QAccessible::CharBoundary && offset >= 0 && offset < count) {
        *startOffset = offset;
        *endOffset = offset + 1;
    } else {
        *startOffset = 0;
        *endOffset = count;
    }
    return text(*startOffset, *endOffset);
}

QString CComboBoxAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    // The offset may equal the length: from 6 in "2 Rows" the character before is the one at 5.
    // Other boundaries have nothing before the single line, told by an empty text and offsets of
    // -1.
    if (boundaryType == QAccessible::CharBoundary && offset > 0 && offset <= characterCount()) {
        return textAtOffset(offset - 1, boundaryType, startOffset, endOffset);
    }
    *startOffset = *endOffset = -1;
    return {};
}

QString CComboBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // In "2 Rows" offset 5 is the last character, so nothing follows it.
    if (boundaryType == QAccessible::CharBoundary && offset + 1 < characterCount()) {
        return textAtOffset(offset + 1, boundaryType, startOffset, endOffset);
    }
    *startOffset = *endOffset = -1;
    return {};
}

// One run without attributes covers the whole entry.
QString CComboBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
