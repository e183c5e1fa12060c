#pragma once

#include "textwin/TAltKeyFilter.h"
#include "textwin/TBackend.h"

#include "textwin/TColorRole.h"

#include <array>
#include <string>

namespace textwin {

// The terminal through ncurses (wide-character build): the only part of the layer that talks
// to the terminal. Construction takes over the screen; destruction, or Restore(), gives it
// back with cursor, echo, colours and mouse reporting as they were.
class TCursesBackend final : public TBackend {
public:
    // Sets up the terminal; on failure Ok() is false and Error() says why.
    TCursesBackend();
    ~TCursesBackend() override;

    TCursesBackend(const TCursesBackend&) = delete;
    TCursesBackend& operator=(const TCursesBackend&) = delete;

    bool Ok() const { return m_active; }
    const std::string& Error() const { return m_error; }
    void Restore();

    // SIGINT, SIGTERM and SIGHUP end the event loop instead of the program, so the terminal
    // can be restored first. Call before the constructor.
    static void CatchTerminatingSignals();
    // Ends the program by the signal that ended the loop, as it would have without us.
    static void ReraiseSignal(int signal);

    TPoint ScreenSize() const override;
    bool HasColors() const override { return m_colors; }
    void Show(const TCellGrid& grid) override;
    std::optional<TEvent> WaitEvent() override;

private:
    std::optional<TEvent> ReadEvent(int timeoutMs);
    // One read of the terminal; `gotInput` tells whether anything arrived at all.
    std::optional<TEvent> ReadEvent(int timeoutMs, bool& gotInput);
    std::optional<TEvent> MouseEvent();
    void DefineKeys();
    void RequestDragReports();
    void SetUpColors();

    bool m_active = false;
    bool m_colors = false;
    bool m_utf8 = false;
    bool m_buttonDown = false;
    bool m_dragTracking = false;
    std::string m_error;
    // The colour pair of each role.
    std::array<short, static_cast<std::size_t>(TColorRole::Count)> m_pairs{};
    TAltKeyFilter m_altFilter;
    // An event that came with the previous one and is delivered next.
    std::optional<TEvent> m_pending;
};

} // namespace textwin
