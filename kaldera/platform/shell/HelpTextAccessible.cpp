#include "HelpTextAccessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// An exponent as it is said after its base.
QString ExponentInWords(const QString& exponent) {
    const QString e = exponent.trimmed();
    if (e == QLatin1String("2")) {
        return QStringLiteral(" squared");
    }
    if (e == QLatin1String("3")) {
        return QStringLiteral(" cubed");
    }
    // Signs become words and other characters stay as they are; simplified() then drops the outer
    // and doubled spaces the signs bring. "c-1" gives "c minus 1", and "-1" gives "minus 1".
    QString said;
    for (const QChar c : e) {
        if (c == u'-' || c == u'\u2212') {
            said += QStringLiteral(" minus ");
        } else if (c == u'+') {
            said += QStringLiteral(" plus ");
        } else {
            said += c;
        }
    }
    return QStringLiteral(" to the power of ") + said.simplified();
}

bool IsSuperscript(const QTextCharFormat& format) {
    return format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
}

} // namespace

SpokenDocument SpeakDocument(const QTextDocument& document) {
    SpokenDocument spoken;
    const int positions = std::max(1, document.characterCount());
    spoken.fromDocument.assign(static_cast<std::size_t>(positions), 0);
    bool afterExponent = false;
    const auto append = [&spoken](const QString& text, int position) {
        for (const QChar c : text) {
            spoken.text += c;
            spoken.toDocument.push_back(position);
        }
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            const QString text = fragment.text();
            const int position = fragment.position();
            // A superscript of blanks goes the ordinary way below; otherwise it would be said as
            // "to the power of" with nothing after it.
            if (IsSuperscript(fragment.charFormat()) && !text.trimmed().isEmpty()) {
                // All positions inside the exponent map to the start of its words, and all the
                // words map back to its first character. The words can't be split to match single
                // digits or signs.
                for (int k = 0; k < text.size(); ++k) {
                    spoken.fromDocument[static_cast<std::size_t>(position + k)] =
                        static_cast<int>(spoken.text.size());
                }
                append(ExponentInWords(text), position);
                afterExponent = true;
                continue;
            }
            for (int k = 0; k < text.size(); ++k) {
                QChar c = text[k];
                if (c == QChar::Nbsp) {
                    c = u' ';
                }
                // "X squared+5X", but "2X squared 5" rather than "squared5".
                if (afterExponent && c.isLetterOrNumber()) {
                    // The added space belongs to the character after it, but fromDocument is set
                    // after this, so a caret before that character reads the character and not the
                    // space.
                    append(QStringLiteral(" "), position + k);
                }
                afterExponent = false;
                spoken.fromDocument[static_cast<std::size_t>(position + k)] =
                    static_cast<int>(spoken.text.size());
                append(QString(c), position + k);
            }
        }
        // The block's end (its paragraph separator) is the end of a line.
        const int end = block.position() + block.length() - 1;
        if (end >= 0 && end < positions) {
            spoken.fromDocument[static_cast<std::size_t>(end)] =
                static_cast<int>(spoken.text.size());
            append(QStringLiteral("\n"), end);
        }
        // An exponent at the end of a block needs no space before the next block, as the line end
        // already parts them.
        afterExponent = false;
    }
    // The end of the text maps to the end of the document.
    spoken.toDocument.push_back(positions - 1);
    return spoken;
}

CHelpTextAccessible::CHelpTextAccessible(QWidget* browser)
    : QAccessibleWidget(browser, QAccessible::EditableText) {}

// The cast is unchecked: the widget given to the constructor must be a QTextEdit or derive from
// it.
QTextEdit* CHelpTextAccessible::Edit() const {
    return static_cast<QTextEdit*>(widget());
}

void* CHelpTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast to the second base must come before the pointer turns into void*, because that
        // base lies at another address than the object's first one.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The role is editable text, so the state has to say that the topic can't be edited, whatever the
// base class reports.
QAccessible::State CHelpTextAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

QString CHelpTextAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return {};
    }
    return QAccessibleWidget::text(t);
}

// The cache is keyed on both the document and its revision, since either can change when a topic
// loads. The reference stays good for the object's life, but its contents are replaced at the next
// call after a change, so offsets must not be kept across one.
const SpokenDocument& CHelpTextAccessible::Spoken() const {
    const QTextDocument* document = Edit()->document();
    if (document != m_spokenOf || document->revision() != m_spokenRevision) {
        m_spoken = SpeakDocument(*document);
        m_spokenOf = document;
        m_spokenRevision = document->revision();
    }
    return m_spoken;
}

// Positions past the end give the size of the text, and negative ones count as 0.
int CHelpTextAccessible::ToSpoken(int documentPosition) const {
    const std::vector<int>& from = Spoken().fromDocument;
    if (documentPosition >= static_cast<int>(from.size())) {
        return static_cast<int>(Spoken().text.size());
    }
    return from[static_cast<std::size_t>(std::max(0, documentPosition))];
}

int CHelpTextAccessible::ToDocument(int offset) const {
    const std::vector<int>& to = Spoken().toDocument;
    const int last = static_cast<int>(to.size()) - 1;
    return to[static_cast<std::size_t>(std::clamp(offset, 0, last))];
}

// A negative end means up to the end of the text; an end before the start gives an empty string.
QString CHelpTextAccessible::text(int startOffset, int endOffset) const {
    const QString& all = Spoken().text;
    const int size = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return all.mid(startOffset, endOffset - startOffset);
}

int CHelpTextAccessible::characterCount() const {
    return static_cast<int>(Spoken().text.size());
}

int CHelpTextAccessible::cursorPosition() const {
    return ToSpoken(Edit()->textCursor().position());
}

// Moving the caret drops the selection. An offset within an exponent's words puts it before the
// exponent: in "X squared", offsets 1 to 8 all go to document position 1.
void CHelpTextAccessible::setCursorPosition(int position) {
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(ToDocument(position));
    Edit()->setTextCursor(cursor);
}

int CHelpTextAccessible::selectionCount() const {
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void CHelpTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = Edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = ToSpoken(cursor.selectionStart());
    *endOffset = ToSpoken(cursor.selectionEnd());
}

// The browser's cursor holds one selection, so adding one replaces what was selected.
void CHelpTextAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void CHelpTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = Edit()->textCursor();
        cursor.clearSelection();
        Edit()->setTextCursor(cursor);
    }
}

void CHelpTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    // The first setPosition places the anchor and the second drags the caret from it, so the order
    // matters. Two offsets within the same exponent's words map to one position and select
    // nothing.
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(ToDocument(startOffset));
    cursor.setPosition(ToDocument(endOffset), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
}

void CHelpTextAccessible::Bounds(int offset, QAccessible::TextBoundaryType boundaryType, int* start,
                                 int* end) const {
    const QString& all = Spoken().text;
    const int size = static_cast<int>(all.size());
    // The offset just after the last character is a valid caret place and counts as part of the
    // last unit.
    offset = std::clamp(offset, 0, std::max(0, size - 1));
    const QTextDocument* document = Edit()->document();
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        *start = offset;
        *end = std::min(size, offset + 1);
        return;
    // A line is one as laid out on screen, so it changes with the window's width. The layout
    // counts from the start of the block, hence the block position is taken off and added back.
    case QAccessible::LineBoundary: {
        const int position = ToDocument(offset);
        const QTextBlock block = document->findBlock(position);
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(position - block.position()) : QTextLine();
        if (line.isValid()) {
            const int lineStart = block.position() + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            *start = ToSpoken(lineStart);
            // Were the line end left out, textAfterOffset would look up the line at that character
            // and get the same line again instead of the next.
            const bool lastLine = line.lineNumber() == layout->lineCount() - 1;
            // The last line of a block takes its end of line with it.
            *end = lastLine ? std::min(size, ToSpoken(block.position() + block.length() - 1) + 1)
                            : ToSpoken(lineEnd);
            return;
        }
        // A block without a laid-out line is read as a whole paragraph.
        [[fallthrough]];
    }
    case QAccessible::ParagraphBoundary: {
        const QTextBlock block = document->findBlock(ToDocument(offset));
        *start = ToSpoken(block.position());
        *end = std::min(size, ToSpoken(block.position() + block.length() - 1) + 1);
        return;
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // A word is a run of letters and digits. A sentence ends at a line end or at a space after
        // a full stop, exclamation or question mark, so the point in "3.5" doesn't end one.
        const auto inUnit = [&](int i) {
            const QChar c = all[i];
            return boundaryType == QAccessible::WordBoundary
                       ? c.isLetterOrNumber()
                       : c != u'\n' &&
                             !(i > 0 &&
                               (all[i - 1] == u'.' || all[i - 1] == u'!' || all[i - 1] == u'?') &&
                               c == u' ');
        };
        int s = offset;
        int e = offset;
        // In "X squared+5X", offset 4 grows back to 2 and on to 9, giving "squared".
        if (size > 0 && inUnit(offset)) {
            while (s > 0 && inUnit(s - 1)) {
                --s;
            }
            while (e < size && inUnit(e)) {
                ++e;
            }
        } else {
            // A character between units is a unit of its own, so stepping from unit to unit moves
            // on by at least one character.
            e = std::min(size, offset + 1);
        }
        *start = s;
        *end = e;
        return;
    }
    case QAccessible::NoBoundary:
    default:
        *start = 0;
        *end = size;
        return;
    }
}

QString CHelpTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    // An offset equal to the count is let through for a caret at the very end; Bounds moves it
    // onto the last character.
    if (characterCount() == 0 || offset < 0 || offset > characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    Bounds(offset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

// Finds the unit around offset, then the one that holds the character before its start. By words,
// from within "squared" in "X squared" this gives the space, not "X".
QString CHelpTextAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    if (characterCount() > 0 && offset > 0) {
        Bounds(offset, boundaryType, &start, &end);
        if (start > 0) {
            Bounds(start - 1, boundaryType, startOffset, endOffset);
            return text(*startOffset, *endOffset);
        }
    }
    *startOffset = *endOffset = -1;
    return {};
}

QString CHelpTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    if (characterCount() > 0 && offset >= 0) {
        Bounds(offset, boundaryType, &start, &end);
        // The end of a unit is the first character after it, so it can be looked up directly
        // unless the text stops there.
        if (end < characterCount()) {
            Bounds(end, boundaryType, startOffset, endOffset);
            return text(*startOffset, *endOffset);
        }
    }
    *startOffset = *endOffset = -1;
    return {};
}

// The width is the distance to the next cursor position if that is further right on the same line,
// else an average character's width, as at the end of a line. Each letter of an exponent's words
// gets the rectangle of the exponent's first character.
QRect CHelpTextAccessible::characterRect(int offset) const {
    const int position = ToDocument(offset);
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(position);
    QRect rect = Edit()->cursorRect(cursor);
    QTextCursor next(Edit()->document());
    // The last valid cursor position is characterCount() - 1, so the step to the next one stops
    // there.
    next.setPosition(std::min(position + 1, Edit()->document()->characterCount() - 1));
    const QRect after = Edit()->cursorRect(next);
    rect.setWidth(after.top() == rect.top() && after.left() > rect.left()
                      ? after.left() - rect.left()
                      : Edit()->fontMetrics().averageCharWidth());
    return QRect(Edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int CHelpTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit()->viewport()->mapFromGlobal(point);
    // cursorForPosition would find a place in the text even for a point outside the view, so such
    // points are turned away first.
    if (!Edit()->viewport()->rect().contains(local)) {
        return -1;
    }
    return ToSpoken(Edit()->cursorForPosition(local).position());
}

void CHelpTextAccessible::scrollToSubstring(int startIndex, int) {
    // Brings the place into view without moving the caret.
    QTextCursor place(Edit()->document());
    place.setPosition(ToDocument(startIndex));
    const QRect rect = Edit()->cursorRect(place);
    const QRect view = Edit()->viewport()->rect();
    QScrollBar* bar = Edit()->verticalScrollBar();
    // The rectangle is relative to the view, so its overshoot is the distance to scroll: a top at
    // -30 in a view starting at 0 lowers the bar by 30. A place already in view moves nothing.
    if (rect.top() < view.top()) {
        bar->setValue(bar->value() + rect.top() - view.top());
    } else if (rect.bottom() > view.bottom()) {
        bar->setValue(bar->value() + rect.bottom() - view.bottom());
    }
}

// No attributes are reported, and the range covers just the one character.
QString CHelpTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    Bounds(offset, QAccessible::CharBoundary, startOffset, endOffset);
    return {};
}
