#pragma once

#include "textwin/TBackend.h"

#include <deque>
#include <vector>

// A screen of fixed size that plays a script of events and keeps every screen shown; when
// the script is used up there is no more input.
class TScriptedBackend : public textwin::TBackend {
public:
    explicit TScriptedBackend(textwin::TPoint size = {80, 25}) : m_size(size) {}

    void Push(const textwin::TEvent& event) { m_events.push_back(event); }
    void PushKey(textwin::TKey key, char32_t ch = 0) { Push(textwin::TEvent::Key(key, ch)); }
    void SetSize(textwin::TPoint size) { m_size = size; }

    const std::vector<textwin::TCellGrid>& Shown() const { return m_shown; }

    textwin::TPoint ScreenSize() const override { return m_size; }
    bool HasColors() const override { return true; }
    void Show(const textwin::TCellGrid& grid) override { m_shown.push_back(grid); }
    std::optional<textwin::TEvent> WaitEvent() override {
        if (m_events.empty())
            return std::nullopt;
        textwin::TEvent event = m_events.front();
        m_events.pop_front();
        return event;
    }

private:
    textwin::TPoint m_size;
    std::deque<textwin::TEvent> m_events;
    std::vector<textwin::TCellGrid> m_shown;
};
