#include "CStatusBar.h"

#include "Accessibility.h"
#include "CFrameWnd.h"
#include "LockKeys.h"
#include "StringLoader.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSizeGrip>
#include <QStatusBar>

#include <algorithm>

namespace {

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

// Lock states: from the window system where it tells, else seen from key presses (all off
// until toggled).
bool g_locks[3] = {false, false, false};

} // namespace

bool CStatusBar::Create(CFrameWnd* parent, int id) {
    auto* main = parent ? qobject_cast<QMainWindow*>(parent->GetSafeHwnd()) : nullptr;
    if (!main) {
        return false;
    }
    auto* bar = new QStatusBar(main);
    bar->setSizeGripEnabled(true);
    for (QSizeGrip* grip : bar->findChildren<QSizeGrip*>()) {
        grip->setAccessibleName(QStringLiteral("Size Grip"));
    }
    bar->setProperty("kalderaId", id);
    main->setStatusBar(bar);
    Attach(bar);
    parent->m_statusBar = this;
    return true;
}

bool CStatusBar::SetIndicators(const int* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (!bar || !ids || count <= 0) {
        return false;
    }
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
            bar->addWidget(pane, 1);
        } else {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            // As wide as its text, so the panes do not move when the text comes and goes.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(
                                      QString::fromStdString(IndicatorText(ids[i]))) +
                                  10);
            pane->setAccessibleName(QString::fromStdString(IndicatorText(ids[i])));
            bar->addPermanentWidget(pane);
        }
    }
    UpdateIndicators();
    return true;
}

void CStatusBar::SetPaneText(int index, std::string_view text) {
    auto* bar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (!bar) {
        return;
    }
    for (QLabel* pane : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (pane->property("kalderaPane").toInt() == index && pane->text() != shown) {
            pane->setText(shown);
            AnnounceTextChange(pane);
        }
    }
}

std::string CStatusBar::GetPaneText(int index) const {
    auto* bar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (!bar) {
        return {};
    }
    for (QLabel* pane : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pane->property("kalderaPane").toInt() == index) {
            return pane->text().toStdString();
        }
    }
    return {};
}

void CStatusBar::UpdateIndicators() {
    bool locks[3];
    if (ReadLockKeys(locks[0], locks[1], locks[2])) {
        std::copy(locks, locks + 3, g_locks);
    }
    for (int i = 0; i < GetPaneCount(); ++i) {
        const int id = m_ids[static_cast<std::size_t>(i)];
        if (id >= ID_INDICATOR_CAPS && id <= ID_INDICATOR_SCRL) {
            SetPaneText(i, g_locks[id - ID_INDICATOR_CAPS] ? IndicatorText(id) : std::string());
        }
    }
}

void NoteLockKey(int indicatorId) {
    if (indicatorId >= ID_INDICATOR_CAPS && indicatorId <= ID_INDICATOR_SCRL) {
        g_locks[indicatorId - ID_INDICATOR_CAPS] = !g_locks[indicatorId - ID_INDICATOR_CAPS];
    }
}
