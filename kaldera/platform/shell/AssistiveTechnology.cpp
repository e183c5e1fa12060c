/*
 * Caches whether Qt's accessibility is active and passes changes on to followers. A single
 * observer, made at first use, serves queries and followers alike: Qt's callback updates its
 * cached flag, drops followers whose context is gone and calls the rest. The scoped switch at the
 * end turns accessibility on and later puts back the state it found.
 */
#include "AssistiveTechnology.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The bridge's state as its activation observers hear it, and who follows it.
class CActivationWatch : public QAccessible::ActivationObserver {
public:
    CActivationWatch() : m_active(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
    }
    ~CActivationWatch() override { QAccessible::removeActivationObserver(this); }
    CActivationWatch(const CActivationWatch&) = delete;
    CActivationWatch& operator=(const CActivationWatch&) = delete;

    bool Active() const { return m_active; }

    void Follow(QObject* context, std::function<void(bool)> onChange) {
        Prune();
        m_followers.push_back({context, std::move(onChange)});
    }

    void accessibilityActiveChanged(bool active) override {
        if (active == m_active) {
            return;
        }
        m_active = active;
        Prune();
        // A follower may add followers (or end its context) while it is told.
        const std::vector<Follower> followers = m_followers;
        for (const Follower& follower : followers) {
            // Checked again although the list was just pruned: an earlier callback in this loop
            // may have destroyed this context, which clears the QPointer in the copy too.
            if (follower.context) {
                follower.onChange(active);
            }
        }
    }

private:
    struct Follower {
        QPointer<QObject> context;
        std::function<void(bool)> onChange;
    };

    void Prune() {
        m_followers.erase(std::remove_if(m_followers.begin(), m_followers.end(),
                                         [](const Follower& f) { return !f.context; }),
                          m_followers.end());
    }

    bool m_active;
    std::vector<Follower> m_followers;
};

CActivationWatch* g_watch = nullptr;

CActivationWatch& Watch() {
    if (!g_watch) {
        g_watch = new CActivationWatch;
        // Gone with the application, while Qt's list of observers still exists.
        qAddPostRoutine([] {
            delete g_watch;
            g_watch = nullptr;
        });
    }
    return *g_watch;
}

} // namespace

bool AssistiveTechnologyActive() {
    return Watch().Active();
}

void FollowAssistiveTechnology(QObject* context, std::function<void(bool active)> onChange) {
    if (!context || !onChange) {
        return;
    }
    // The present state is told at once, so a follower needs no first query of its own; this must
    // come before onChange is moved from.
    onChange(Watch().Active());
    Watch().Follow(context, std::move(onChange));
}

// Reading m_before goes through the watch, which is thereby installed before setActive and hears
// the change.
CAssistiveTechnologyOn::CAssistiveTechnologyOn() : m_before(AssistiveTechnologyActive()) {
    QAccessible::setActive(true);
}

CAssistiveTechnologyOn::~CAssistiveTechnologyOn() {
    QAccessible::setActive(m_before);
}
