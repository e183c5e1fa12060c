#pragma once

namespace ksolve {

// Puts the terminal into single-key mode without echo for the lifetime of the object and
// restores the saved settings on every way out: the destructor, and Ctrl-C, Ctrl-\, hang-up
// or termination (the signal handler restores, then the signal takes its usual effect).
// Ctrl-Z restores before stopping and re-enters the mode on continue. Held for the whole
// run, so that keys typed ahead are not echoed by the terminal before they are read.
class CRawMode {
public:
    explicit CRawMode(int fd);
    ~CRawMode();
    CRawMode(const CRawMode&) = delete;
    CRawMode& operator=(const CRawMode&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_installed = false;
    bool m_active = false;
};

} // namespace ksolve
