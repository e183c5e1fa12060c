#include "FrameKeyboard.h"

#include "AssistiveTechnology.h"
#include "CStatusBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace {

// The toolbar's buttons as they show, left to right.
std::vector<QToolButton*> Buttons(QToolBar* bar) {
    std::vector<QToolButton*> buttons;
    for (QAction* action : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (button && button->isVisible() && button->isEnabled()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

bool Inside(const QWidget* widget, const QWidget* area) {
    return widget && area && (widget == area || area->isAncestorOf(widget));
}

// Focuses area number index: 0 the menu bar, 1 the toolbar, 2 the status bar. False when the
// window has no such area to focus.
bool FocusArea(QMainWindow* window, int index) {
    switch (index) {
    case 0: {
        QWidget* bar = window->menuWidget();
        if (!qobject_cast<QMenuBar*>(bar) || bar->actions().isEmpty()) {
            return false;
        }
        // As a press and release of Alt does: the menu bar takes the keyboard, its first menu
        // highlighted.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        return true;
    }
    case 1: {
        auto* bar = window->findChild<QToolBar*>();
        const std::vector<QToolButton*> buttons = bar ? Buttons(bar) : std::vector<QToolButton*>();
        if (buttons.empty()) {
            return false;
        }
        buttons.front()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    case 2: {
        auto* bar = window->findChild<QStatusBar*>();
        QWidget* pane = StatusBarPane(bar, 0); // the message pane
        if (!pane) {
            return false;
        }
        pane->setFocusPolicy(Qt::ClickFocus);
        pane->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    default:
        return false;
    }
}

int CurrentArea(QMainWindow* window) {
    const QWidget* focus = QApplication::focusWidget();
    if (Inside(focus, window->menuWidget())) {
        return 0;
    }
    if (Inside(focus, window->findChild<QToolBar*>())) {
        return 1;
    }
    if (Inside(focus, window->findChild<QStatusBar*>())) {
        return 2;
    }
    return -1;
}

// The next area in the direction of step that can take the focus; from outside the areas F6
// starts at the menu bar and Shift+F6 at the status bar.
void MoveArea(QMainWindow* window, int step) {
    constexpr int kAreas = 3;
    const int current = CurrentArea(window);
    int next = current;
    for (int tried = 0; tried < kAreas; ++tried) {
        next = next < 0 ? (step > 0 ? 0 : kAreas - 1) : (next + step + kAreas) % kAreas;
        if (next != current && FocusArea(window, next)) {
            return;
        }
    }
}

// The buttons' keys. While assistive technology is active the buttons are Tab stops too (the
// window then starts with its first button); otherwise they keep Qt's toolbar policy, no
// focus from Tab or a click, and only F6 brings the focus to them.
class CToolBarKeys : public QObject {
public:
    explicit CToolBarKeys(QToolBar* bar) : QObject(bar), m_bar(bar) {
        setObjectName(QStringLiteral("kalderaToolBarKeys"));
        FollowAssistiveTechnology(this, [this](bool active) {
            m_tabStops = active;
            Install();
        });
    }

    // Takes in the bar's buttons as they are now.
    void Install() {
        for (QToolButton* button : m_bar->findChildren<QToolButton*>()) {
            if (!button->inherits("QToolBarExtension")) {
                button->setFocusPolicy(m_tabStops ? Qt::TabFocus : Qt::NoFocus);
                button->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const std::vector<QToolButton*> buttons = Buttons(m_bar);
        std::size_t at = 0;
        while (at < buttons.size() && buttons[at] != watched) {
            ++at;
        }
        if (at == buttons.size()) {
            return false;
        }
        std::size_t to = at;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = at == 0 ? buttons.size() - 1 : at - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = at + 1 == buttons.size() ? 0 : at + 1;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = buttons.size() - 1;
            break;
        default:
            return false;
        }
        buttons[to]->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QToolBar* m_bar;
    bool m_tabStops = false;
};

} // namespace

void InstallAreaKeys(QMainWindow* window) {
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), window);
    QObject::connect(next, &QShortcut::activated, window, [window] { MoveArea(window, 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    QObject::connect(previous, &QShortcut::activated, window, [window] { MoveArea(window, -1); });
}

void InstallToolBarKeys(QToolBar* bar) {
    if (auto* keys = bar->findChild<CToolBarKeys*>(QStringLiteral("kalderaToolBarKeys"),
                                                   Qt::FindDirectChildrenOnly)) {
        keys->Install();
    } else {
        new CToolBarKeys(bar);
    }
}
