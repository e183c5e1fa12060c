/*
 * Follows Qt's focus window to record which window each one was opened over and in what order
 * windows were last active. FocusMoved fills both records; when the active window hides, the event
 * filter walks the openers back to one that can be activated. The recent order serves the other
 * direction, from a disabled window to one opened over it.
 */
#include "WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kOpenerName = "kalderaOpener";
constexpr std::size_t kRemembered = 32;
// Bounds the walks along openers, which would not end if the links formed a ring.
constexpr int kLongestChain = 32;

// Kept with a window from its first activation: the window that was active before it.
class COpener : public QObject {
public:
    COpener(QWidget* window, QWidget* opener) : QObject(window), m_opener(opener) {
        // The class has no Q_OBJECT, so findChild cannot tell it from other QObject children by
        // type; the name does that.
        setObjectName(QLatin1String(kOpenerName));
    }
    QWidget* Opener() const { return m_opener; }

private:
    QPointer<QWidget> m_opener;
};

// The top-level widget of a window of the window system.
QWidget* WidgetOf(const QWindow* window) {
    if (!window) {
        return nullptr;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            return widget;
        }
    }
    return nullptr;
}

// The window that was active before window, or else its owner.
QWidget* OpenerOf(const QWidget* window) {
    const auto* opener =
        window->findChild<COpener*>(QLatin1String(kOpenerName), Qt::FindDirectChildrenOnly);
    // The opener reads as null once its widget is destroyed, or if no window was active before;
    // the transient parent then stands in.
    if (opener && opener->Opener()) {
        return opener->Opener();
    }
    const QWindow* handle = window->windowHandle();
    return handle ? WidgetOf(handle->transientParent()) : nullptr;
}

bool CanTakeActivation(const QWidget* window) {
    return window && window->isVisible() && window->isEnabled();
}

// Whether window was opened over ancestor, directly or through others.
bool OpenedOver(const QWidget* window, const QWidget* ancestor) {
    int steps = 0;
    for (const QWidget* w = OpenerOf(window); w && steps < kLongestChain; w = OpenerOf(w)) {
        if (w == ancestor) {
            return true;
        }
        ++steps;
    }
    return false;
}

// Frames, dialogs and plain windows; menus, tool tips and the like activate nothing.
bool IsHandedOn(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

class CActivationKeeper : public QObject {
public:
    explicit CActivationKeeper(QObject* parent) : QObject(parent) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &CActivationKeeper::FocusMoved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == m_active) {
            auto* closed = static_cast<QWidget*>(watched);
            // Cleared before HandBack, because an activation there can lead to FocusMoved;
            // clearing afterwards could wipe the window just recorded.
            m_active = nullptr;
            HandBack(closed);
        }
        return false;
    }

private:
    void FocusMoved(QWindow* focus) {
        QWidget* window = WidgetOf(focus);
        if (!window || !IsHandedOn(window)) {
            return;
        }
        if (!window->isEnabled()) {
            if (QWidget* over = LatestOpenedOver(window)) {
                over->activateWindow();
            }
            return;
        }
        if (window == m_active) {
            return;
        }
        // Recorded at the first activation only. If a plot is opened over a frame and the user
        // then switches between them, the plot's opener stays the frame and the frame does not
        // become opened over the plot.
        if (!window->findChild<COpener*>(QLatin1String(kOpenerName), Qt::FindDirectChildrenOnly)) {
            new COpener(window, m_active);
        }
        window->installEventFilter(this);
        m_active = window;
        // Moves the window to the end and drops destroyed ones: A, B, C becomes A, C, B when B is
        // activated.
        m_history.erase(
            std::remove_if(m_history.begin(), m_history.end(),
                           [window](const QPointer<QWidget>& w) { return !w || w == window; }),
            m_history.end());
        m_history.emplace_back(window);
        if (m_history.size() > kRemembered) {
            m_history.erase(m_history.begin());
        }
    }

    void HandBack(const QWidget* closed) {
        int steps = 0;
        // If a plot was opened over a dialog and that over a frame, closing the plot tries the
        // dialog first, then the frame if the dialog is hidden or disabled.
        for (QWidget* to = OpenerOf(closed); to && steps < kLongestChain; to = OpenerOf(to)) {
            if (CanTakeActivation(to)) {
                to->activateWindow();
                return;
            }
            ++steps;
        }
    }

    QWidget* LatestOpenedOver(const QWidget* window) const {
        for (auto it = m_history.rbegin(); it != m_history.rend(); ++it) {
            QWidget* w = *it;
            // OpenedOver keeps an unrelated window from being raised merely because it was active
            // more recently.
            if (w != window && CanTakeActivation(w) && OpenedOver(w, window)) {
                return w;
            }
        }
        return nullptr;
    }

    QPointer<QWidget> m_active;
    std::vector<QPointer<QWidget>> m_history; // latest last
};

} // namespace

void InstallWindowActivation() {
    // The application owns the keeper, and the QPointer turns null when it is destroyed, so a
    // repeated call adds no second keeper but a later application can get its own. Without an
    // application the call does nothing.
    static QPointer<CActivationKeeper> keeper;
    if (qApp && !keeper) {
        keeper = new CActivationKeeper(qApp);
    }
}
