#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A program run in a tmux server of its own (its own socket, so tests can run side by side)
// on a pane of fixed size; the server is killed at the end.
class TTmuxSession {
public:
    // Runs `command` with the shell in `dir`; its exit status is kept for ExitStatus().
    TTmuxSession(const std::filesystem::path& dir, const std::string& command, int width = 80,
                 int height = 25);
    ~TTmuxSession();

    TTmuxSession(const TTmuxSession&) = delete;
    TTmuxSession& operator=(const TTmuxSession&) = delete;

    // tmux key names such as "F5", "M-x", "Escape"; with `literal` the text as it is; with
    // `hex` bytes given in hexadecimal.
    void SendKeys(const std::vector<std::string>& keys);
    void SendLiteral(const std::string& text);
    void SendBytes(const std::vector<std::string>& hexBytes);

    // Gives the pane (the program's terminal) a new size.
    void Resize(int width, int height);
    std::string Capture() const;
    // A pane format such as "#{alternate_on}".
    std::string PaneFormat(const std::string& format) const;
    // Waits (a bounded while) until the screen satisfies `ready`; returns the last screen.
    std::optional<std::string>
    WaitForScreen(const std::function<bool(const std::string&)>& ready) const;
    std::optional<std::string> WaitForText(const std::string& text) const;
    // Waits for the program to end; its exit status as the shell reports it.
    std::optional<int> ExitStatus() const;
    // The process id of the program (the shell's child).
    int ProgramPid() const;

private:
    std::string Tmux(const std::vector<std::string>& args) const;

    std::string m_socket;
    std::filesystem::path m_statusFile;
};
