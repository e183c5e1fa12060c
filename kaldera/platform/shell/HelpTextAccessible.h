#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QTextDocument>

#include <vector>

class QTextEdit;

// A help topic as a screen reader hears it: its plain text, with each block (paragraph, list
// item, table cell, heading) on a line of its own and each exponent said in words, as a
// reader would say the formula: X<sup>2</sup> is "X squared", <sup>3</sup> "cubed", any other
// "to the power of" the exponent ("to the power of c minus 1").
struct SpokenDocument {
    QString text;
    // For each position of the document (0 .. characterCount - 1), where it starts in text;
    // and for each offset of text (0 .. size), the document position it belongs to.
    std::vector<int> fromDocument;
    std::vector<int> toDocument;
};
SpokenDocument SpeakDocument(const QTextDocument& document);

// The help topic's view (a read-only text browser) as a read-only multi-line text with a
// caret, read line by line with the arrow keys: the text is the spoken document, and offsets
// are mapped to and from the browser's cursor. (Qt presents a read-only text edit as a static
// label, which screen readers read whole, if at all.)
class CHelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CHelpTextAccessible(QWidget* browser);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextEdit* Edit() const;
    // The spoken document, made again when the browser shows another one or it changed.
    const SpokenDocument& Spoken() const;
    int ToSpoken(int documentPosition) const;
    int ToDocument(int offset) const;
    // The bounds [start, end) of the unit of boundaryType around offset.
    void Bounds(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const;

    mutable SpokenDocument m_spoken;
    mutable const QTextDocument* m_spokenOf = nullptr;
    mutable int m_spokenRevision = -1;
};
