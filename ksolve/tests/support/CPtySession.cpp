/*
 * Starts a program in a child process on a new pseudo-terminal, types keys into the master end and
 * feeds what comes back into the screen model. Reading happens only inside the waiting calls:
 * WaitFor, Drain and WaitForExit loop over ReadSome, where output reaches the model and bells get
 * their times. Between those calls the screen stays as it was, so a caller sends keys and then
 * waits for their effect.
 */
#include "CPtySession.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

namespace ksolve::test {

CPtySession::CPtySession(const std::string& program, const std::vector<std::string>& arguments,
                         int rows, int columns)
    : m_screen(rows, columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&m_master, &m_slave, nullptr, nullptr, &size) != 0) {
        return;
    }
    // When openpty fails this is not reached, and m_pid keeps -1, which the destructor tests
    // before it kills anything.
    m_pid = fork();
    if (m_pid == 0) {
        close(m_master);
        // Makes the slave end the controlling terminal and the standard input, output and error of
        // a new session.
        login_tty(m_slave);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("TERM", "xterm", 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and WaitForExit then reports 127.
        _exit(127);
    }
}

CPtySession::~CPtySession() {
    // A child already collected by WaitForExit is left alone, since its process number may have
    // been given to another process.
    if (m_pid > 0 && !m_exited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) {
        close(m_master);
    }
    if (m_slave >= 0) {
        close(m_slave);
    }
}

void CPtySession::Send(const std::string& keys) {
    (void)!write(m_master, keys.data(), keys.size());
}

bool CPtySession::ReadSome(int timeoutMs) {
    pollfd descriptor{m_master, POLLIN, 0};
    if (poll(&descriptor, 1, timeoutMs) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t count = read(m_master, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    // One time serves the whole chunk, so bells read together get equal times.
    const auto now = std::chrono::steady_clock::now();
    for (ssize_t i = 0; i < count; ++i) {
        if (buffer[i] == '\a') {
            m_bellTimes.push_back(now);
        }
    }
    m_screen.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
    return true;
}

bool CPtySession::WaitFor(const std::function<bool(const CScreenModel&)>& condition,
                          int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition(m_screen)) {
        // The rest of the time is worked out anew on each pass, so output that trickles in cannot
        // stretch the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        ReadSome(static_cast<int>(left));
    }
    return true;
}

bool CPtySession::WaitForText(const std::string& text, int timeoutMs) {
    return WaitFor([&](const CScreenModel& screen) { return screen.Shows(text); }, timeoutMs);
}

void CPtySession::Drain(int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return;
        }
        ReadSome(static_cast<int>(left));
    }
}

int CPtySession::WaitForExit(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return -1;
        }
        // Reading while waiting keeps the child from blocking on a full terminal, and the short 20
        // ms limit lets its end be noticed soon.
        ReadSome(20);
    }
    m_exited = true;
    // Output written just before the end may still wait in the terminal, so it is read until
    // nothing is left.
    while (ReadSome(0)) {
    }
    // A program killed by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

termios CPtySession::TerminalSettings() const {
    termios settings{};
    tcgetattr(m_slave, &settings);
    return settings;
}

} // namespace ksolve::test
