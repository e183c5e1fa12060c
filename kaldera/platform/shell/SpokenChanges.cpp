#include "SpokenChanges.h"

#include "AccessibleEvents.h"
#include "AccessibleMarks.h"
#include "AssistiveTechnology.h"
#include "ShownText.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSpeakDelayMs = 600;
constexpr const char* kSpokenLabelProperty = "kalderaSpokenLabel";
constexpr const char* kUntoldProperty = "kalderaUntold";
constexpr const char* kToldTextProperty = "kalderaToldText";

// "label: text", or the text; empty when there is nothing to tell.
QString Telling(const QWidget* text) {
    const QString shown = ShownText(text).trimmed();
    if (shown.isEmpty()) {
        return {};
    }
    QString label = text->property(kSpokenLabelProperty).toString();
    if (label.isEmpty() && qobject_cast<const QLineEdit*>(text)) {
        label = text->accessibleName(); // a field is told by its name ("HEX: 1F")
    }
    return label.isEmpty() ? shown : label + QStringLiteral(": ") + shown;
}

// The changes of one window waiting to be told, and the timer that tells them.
class CSpeaker : public QObject {
public:
    explicit CSpeaker(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(QStringLiteral("kalderaSpeaker"));
        m_timer.setSingleShot(true);
        m_timer.setInterval(kSpeakDelayMs);
        connect(&m_timer, &QTimer::timeout, this, &CSpeaker::Tell);
    }

    static CSpeaker* Of(QWidget* window) {
        if (auto* speaker = window->findChild<CSpeaker*>(QStringLiteral("kalderaSpeaker"),
                                                         Qt::FindDirectChildrenOnly)) {
            return speaker;
        }
        return new CSpeaker(window);
    }

    void Add(QWidget* text) {
        if (std::find(m_pending.begin(), m_pending.end(), text) == m_pending.end()) {
            m_pending.emplace_back(text);
        }
        m_timer.start();
    }

    void Forget(QWidget* text) {
        m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), text), m_pending.end());
        if (m_pending.empty()) {
            m_timer.stop();
        }
    }

    void Tell() {
        m_timer.stop();
        std::vector<QPointer<QWidget>> pending;
        pending.swap(m_pending);
        // In the window's order (creation order, which is the order of its template).
        const QList<QWidget*> order = m_window->findChildren<QWidget*>();
        std::vector<std::pair<qsizetype, QWidget*>> changed;
        for (const QPointer<QWidget>& text : pending) {
            if (text && text->isVisibleTo(m_window)) {
                changed.emplace_back(order.indexOf(text.data()), text.data());
            }
        }
        std::sort(changed.begin(), changed.end());
        QString message;
        for (const auto& [index, text] : changed) {
            (void)index;
            const QString telling = Telling(text);
            const QVariant told = text->property(kToldTextProperty);
            text->setProperty(kToldTextProperty, telling);
            if (telling.isEmpty() || (told.isValid() && told.toString() == telling)) {
                continue;
            }
            if (!message.isEmpty()) {
                const QChar last = message.back();
                message += last == u'.' || last == u'!' || last == u'?' || last == u':'
                               ? QStringLiteral(" ")
                               : QStringLiteral(", ");
            }
            message += telling;
        }
        if (m_window->isActiveWindow()) {
            Announce(message);
        }
    }

private:
    QWidget* m_window;
    QTimer m_timer;
    std::vector<QPointer<QWidget>> m_pending;
};

} // namespace

void NoteTextChange(QWidget* text) {
    // Without assistive technology nobody hears the changes: they are not gathered.
    if (!AssistiveTechnologyActive()) {
        return;
    }
    // A field the program writes while the user is elsewhere shows a result (Base
    // Conversion's other bases); the field being typed in is heard as it is typed.
    const auto* field = qobject_cast<QLineEdit*>(text);
    if (!text || !(IsStaticText(text) || qobject_cast<QComboBox*>(text) || field) ||
        (field && field->hasFocus()) || text->property(kUntoldProperty).toBool()) {
        return;
    }
    QWidget* window = text->window();
    if (!window || window == text || !window->isVisible()) {
        text->setProperty(kToldTextProperty, Telling(text)); // known from the start
        return;
    }
    CSpeaker::Of(window)->Add(text);
}

void ForgetTextChange(QWidget* text) {
    if (!text) {
        return;
    }
    text->setProperty(kToldTextProperty, Telling(text));
    if (QWidget* window = text->window()) {
        if (auto* speaker = window->findChild<CSpeaker*>(QStringLiteral("kalderaSpeaker"),
                                                         Qt::FindDirectChildrenOnly)) {
            speaker->Forget(text);
        }
    }
}

void SetSpokenLabel(QWidget* text, const QString& label) {
    if (text) {
        text->setProperty(kSpokenLabelProperty, label);
    }
}

void SetTextChangesUntold(QWidget* text) {
    if (text) {
        text->setProperty(kUntoldProperty, true);
    }
}

QWidget* Announcer() {
    static QPointer<QWidget> announcer;
    if (!announcer) {
        // Never shown: a notification with no window around it, so that a screen reader
        // speaks the message alone, not the window it came from.
        announcer = new QWidget(nullptr, Qt::ToolTip);
        MarkAsAnnouncer(announcer);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, announcer, &QObject::deleteLater);
    }
    return announcer;
}

void Announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    QWidget* announcer = Announcer();
    announcer->setProperty("text", message);
    // A notification that shows is spoken at once, wherever the focus is.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    SendAccessibleEvent(announcer, shown);
}

int SpeakDelayMs() {
    return kSpeakDelayMs;
}

void SpeakPendingChanges() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* speaker = window->findChild<CSpeaker*>(QStringLiteral("kalderaSpeaker"),
                                                         Qt::FindDirectChildrenOnly)) {
            speaker->Tell();
        }
    }
}
