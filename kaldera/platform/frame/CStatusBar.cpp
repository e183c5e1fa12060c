/*
 * Shows the frame's message pane and lock-key indicators as labels in a Qt status bar, and keeps a
 * screen reader informed of their changes. Create attaches the bar to an existing frame window,
 * then SetIndicators builds the panes, each tagged with its index so that later calls find it
 * again by that number. Text goes through SetPaneText, which announces real changes only. Lock
 * states live in one array for the whole program, filled from the window system or by noted key
 * presses, and UpdateIndicators copies them to the panes.
 */
#include "CStatusBar.h"

#include "Accessibility.h"
#include "CFrameWnd.h"
#include "LockKeys.h"
#include "SpokenChanges.h"
#include "StringLoader.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSizeGrip>
#include <QStatusBar>

#include <algorithm>

namespace {

// The program's own string wins over the default; an unknown id without a string gives an empty
// text.
std::string IndicatorText(int id) {
    std::string text = LoadLayerString(id);
    if (!text.empty()) {
        return text;
    }
    switch (id) {
    case ID_INDICATOR_CAPS:
        return "CAP";
    case ID_INDICATOR_NUM:
        return "NUM";
    case ID_INDICATOR_SCRL:
        return "SCRL";
    default:
        return {};
    }
}

// What a screen reader calls an indicator pane, whatever it shows.
QString IndicatorName(int id) {
    switch (id) {
    case ID_INDICATOR_CAPS:
        return QStringLiteral("Caps Lock");
    case ID_INDICATOR_NUM:
        return QStringLiteral("Num Lock");
    case ID_INDICATOR_SCRL:
        return QStringLiteral("Scroll Lock");
    default:
        return QString::fromStdString(IndicatorText(id));
    }
}

// Lock states: from the window system where it tells, else seen from key presses (all off
// until toggled).
bool g_locks[3] = {false, false, false};

} // namespace

// Searches direct children only, by the index tag that SetIndicators sets.
QLabel* StatusBarPane(QWidget* bar, int index) {
    if (!bar) {
        return nullptr;
    }
    for (QLabel* pane : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pane->property("kalderaPane").toInt() == index) {
            return pane;
        }
    }
    return nullptr;
}

// Needs a frame whose window already exists, as it does during OnCreate; otherwise it returns
// false and changes nothing.
bool CStatusBar::Create(CFrameWnd* parent, int id) {
    auto* main = parent ? qobject_cast<QMainWindow*>(parent->GetSafeHwnd()) : nullptr;
    if (!main) {
        return false;
    }
    auto* bar = new QStatusBar(main);
    bar->setSizeGripEnabled(true);
    // The grip exists only once it has been enabled, so it is named after that call.
    for (QSizeGrip* grip : bar->findChildren<QSizeGrip*>()) {
        grip->setAccessibleName(QStringLiteral("Size Grip"));
    }
    bar->setProperty("kalderaId", id);
    main->setStatusBar(bar);
    Attach(bar);
    // From here on SetMessageText reaches this bar through a plain pointer, which does not own it.
    parent->m_statusBar = this;
    return true;
}

bool CStatusBar::SetIndicators(const int* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (!bar || !ids || count <= 0) {
        return false;
    }
    // Deleted at once, not later: an old label still in the bar would carry the same index as a
    // new one and could be found in its place.
    for (QLabel* old : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->removeWidget(old);
        delete old;
    }
    m_ids.assign(ids, ids + count);
    for (int i = 0; i < count; ++i) {
        auto* pane = new QLabel(bar);
        pane->setProperty("kalderaPane", i);
        if (ids[i] == ID_SEPARATOR) {
            // Read as the text it shows, and heard again when that changes.
            MarkAsStaticText(pane);
            // The stretch factor gives this pane the width that the indicators leave.
            bar->addWidget(pane, 1);
        } else {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            // As wide as its text, so the panes do not move when the text comes and goes.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(
                                      QString::fromStdString(IndicatorText(ids[i]))) +
                                  10);
            // Read as the lock it shows, on or off, and heard again when that changes.
            MarkAsIndicator(pane);
            SetTextChangesUntold(pane); // its name says its state
            pane->setAccessibleName(IndicatorName(ids[i]));
            bar->addPermanentWidget(pane);
        }
    }
    // The indicators are created empty and get their first state here; m_ids must be set by then,
    // as the pane count comes from it.
    UpdateIndicators();
    return true;
}

// Text is taken as UTF-8. Setting the same text again announces nothing, and an index without a
// pane is ignored.
void CStatusBar::SetPaneText(int index, std::string_view text) {
    QLabel* pane = StatusBarPane(GetSafeHwnd(), index);
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (pane && pane->text() != shown) {
        pane->setText(shown);
        AnnounceTextChange(pane);
    }
}

// Has to follow the SetPaneText it concerns, since it drops the change that call announced.
void CStatusBar::KeepPaneChangeUntold(int index) {
    ForgetTextChange(StatusBarPane(GetSafeHwnd(), index));
}

// A missing pane and an empty one both give an empty string.
std::string CStatusBar::GetPaneText(int index) const {
    const QLabel* pane = StatusBarPane(GetSafeHwnd(), index);
    return pane ? pane->text().toStdString() : std::string();
}

void CStatusBar::UpdateIndicators() {
    bool locks[3];
    // Read into locals first, so a failed read leaves the states noted from key presses as they
    // were.
    if (ReadLockKeys(locks[0], locks[1], locks[2])) {
        std::copy(locks, locks + 3, g_locks);
    }
    for (int i = 0; i < GetPaneCount(); ++i) {
        const int id = m_ids[static_cast<std::size_t>(i)];
        if (id >= ID_INDICATOR_CAPS && id <= ID_INDICATOR_SCRL) {
            // The three ids are consecutive, in the order of the array: ID_INDICATOR_SCRL is 59139
            // - 59137 = index 2.
            const bool on = g_locks[id - ID_INDICATOR_CAPS];
            SetPaneText(i, on ? IndicatorText(id) : std::string());
            SetIndicatorState(StatusBarPane(GetSafeHwnd(), i), on);
        }
    }
}

// Flips the stored state only; the panes show it after the next UpdateIndicators, which overwrites
// it wherever the lock keys can be read.
void NoteLockKey(int indicatorId) {
    if (indicatorId >= ID_INDICATOR_CAPS && indicatorId <= ID_INDICATOR_SCRL) {
        g_locks[indicatorId - ID_INDICATOR_CAPS] = !g_locks[indicatorId - ID_INDICATOR_CAPS];
    }
}
