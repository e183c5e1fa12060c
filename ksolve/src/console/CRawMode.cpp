/*
 * Switches a terminal to single-key input without echo and puts the saved settings back on
 * destruction or when a handled signal ends the program. The settings live in globals because
 * signal handlers receive no object, so only one instance can be in use at a time.
 */
#include "CRawMode.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace ksolve {

namespace {

// Shared with the signal handlers, which may only touch plain data.
struct termios g_saved;
struct termios g_raw;
volatile sig_atomic_t g_fd = -1;
volatile sig_atomic_t g_active = 0;

constexpr int HandledSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};
constexpr int HandledCount = sizeof HandledSignals / sizeof HandledSignals[0];
// Holds the earlier actions in the order of HandledSignals, for the destructor to put back.
struct sigaction g_previous[HandledCount];

void InstallHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void RestoreAndEnd(int signal) {
    if (g_active) {
        tcsetattr(g_fd, TCSANOW, &g_saved);
    }
    // With the default action back, the raised signal ends the program once this handler returns,
    // so the parent sees a death by signal and not an ordinary exit.
    InstallHandler(signal, SIG_DFL);
    raise(signal);
}

void RestoreAndStop(int) {
    if (g_active) {
        tcsetattr(g_fd, TCSANOW, &g_saved);
    }
    InstallHandler(SIGTSTP, SIG_DFL);
    raise(SIGTSTP); // stops here until continued
    InstallHandler(SIGTSTP, RestoreAndStop);
    if (g_active) {
        tcsetattr(g_fd, TCSANOW, &g_raw);
    }
}

// Also covers a stop by SIGSTOP, which cannot be caught, after which the shell may have changed
// the terminal's settings.
void OnContinue(int) {
    if (g_active) {
        tcsetattr(g_fd, TCSANOW, &g_raw);
    }
}

} // namespace

CRawMode::CRawMode(int fd) {
    if (tcgetattr(fd, &g_saved) != 0) {
        return;
    }
    g_raw = g_saved;
    // ISIG stays set, so the interrupt and stop keys still send their signals.
    g_raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    // A read waits for one byte, with no time limit.
    g_raw.c_cc[VMIN] = 1;
    g_raw.c_cc[VTIME] = 0;
    g_fd = fd;
    for (int i = 0; i < HandledCount; ++i) {
        const int signal = HandledSignals[i];
        sigaction(signal, nullptr, &g_previous[i]);
        if (g_previous[i].sa_handler == SIG_IGN) {
            continue; // ignored by whoever started us: leave it so
        }
        InstallHandler(signal, signal == SIGTSTP   ? RestoreAndStop
                               : signal == SIGCONT ? OnContinue
                                                   : RestoreAndEnd);
    }
    m_installed = true;
    // Set before the mode changes, so that a signal arriving in between already restores the
    // terminal.
    g_active = 1;
    m_active = tcsetattr(fd, TCSANOW, &g_raw) == 0;
}

CRawMode::~CRawMode() {
    if (g_active) {
        tcsetattr(g_fd, TCSANOW, &g_saved);
        g_active = 0;
    }
    if (!m_installed) {
        return;
    }
    for (int i = 0; i < HandledCount; ++i) {
        sigaction(HandledSignals[i], &g_previous[i], nullptr);
    }
}

} // namespace ksolve
