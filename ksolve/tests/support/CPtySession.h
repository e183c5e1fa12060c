#pragma once

#include "CScreenModel.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <vector>

namespace ksolve::test {

// Runs a program on a pseudo-terminal of the given size and keeps a model of its screen.
// The test side keeps the terminal's slave end open too, to look at its settings.
class CPtySession {
public:
    CPtySession(const std::string& program, const std::vector<std::string>& arguments, int rows,
                int columns);
    ~CPtySession();
    CPtySession(const CPtySession&) = delete;
    CPtySession& operator=(const CPtySession&) = delete;

    void Send(const std::string& keys);
    // Reads output until the condition holds on the screen; false after the time-out.
    bool WaitFor(const std::function<bool(const CScreenModel&)>& condition, int timeoutMs = 5000);
    bool WaitForText(const std::string& text, int timeoutMs = 5000);
    // Reads what arrives within the time (to see that nothing more comes).
    void Drain(int milliseconds);
    // Waits for the program to end: its exit status, or 128 + signal.
    int WaitForExit(int timeoutMs = 5000);

    const CScreenModel& Screen() const { return m_screen; }
    termios TerminalSettings() const;
    // When each bell arrived.
    const std::vector<std::chrono::steady_clock::time_point>& BellTimes() const {
        return m_bellTimes;
    }

private:
    bool ReadSome(int timeoutMs);

    int m_master = -1;
    int m_slave = -1;
    pid_t m_pid = -1;
    bool m_exited = false;
    CScreenModel m_screen;
    std::vector<std::chrono::steady_clock::time_point> m_bellTimes;
};

} // namespace ksolve::test
