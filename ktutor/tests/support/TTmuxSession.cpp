/*
 * Runs a program inside a tmux session of its own, so that a test can type keys, resize the
 * terminal and read the screen. The constructor starts a separate tmux server, and later requests
 * reach it as short tmux commands that name the same socket. Nothing reports back when the program
 * has reacted, so the waiting methods poll the screen or the exit status file until a time limit.
 * The destructor ends the server and with it the session.
 */
#include "TTmuxSession.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(40);

// Together with the process id this gives each session its own socket name, also when several test
// processes run at once.
std::atomic<int> g_sessions{0};

// Runs a program with arguments (no shell), returning what it wrote to standard output.
// Without `capture` its output goes nowhere: a tmux server started by the command would
// otherwise hold the pipe open for its whole life.
std::string RunCapture(const std::vector<std::string>& args, bool capture = true) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (capture) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // The child carries out these actions in the order they were added, so the pipe may be closed
    // only after it has been copied to standard output.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read below ends only when every write end is closed, so keeping this one open would make
    // it wait forever.
    close(out[1]);
    std::string text;
    // A program that cannot be started gives an empty text, not an exception.
    if (rc == 0) {
        char buffer[4096];
        ssize_t n = 0;
        // The output is read to its end before waitpid, because a child that has filled the pipe
        // would block and never exit.
        while ((n = read(out[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return text;
}

// Makes one shell word of the text. A quote inside closes the quoted part, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

} // namespace

TTmuxSession::TTmuxSession(const std::filesystem::path& dir, const std::string& command, int width,
                           int height)
    : m_socket("ktutor-test-" + std::to_string(getpid()) + "-" + std::to_string(g_sessions++)),
      m_statusFile(dir / ".exit-status") {
    // A status left in the directory by an earlier session would otherwise be taken for this
    // one's.
    std::filesystem::remove(m_statusFile);
    // The status must be written right after the command, before another one replaces it. The
    // sleep keeps the pane open for ten minutes more, so the last screen can still be captured.
    // The command itself is not quoted and may use shell syntax.
    const std::string shell = "cd " + Quoted(dir.string()) + " && " + command + "; echo $? > " +
                              Quoted(m_statusFile.string()) + "; sleep 600";
    // The empty configuration file keeps the user's own tmux settings out of the tests, and the
    // UTF-8 locale is set for the program in the pane.
    RunCapture({"tmux", "-L", m_socket, "-f", "/dev/null", "new-session", "-d", "-x",
                std::to_string(width), "-y", std::to_string(height), "-e", "LANG=C.UTF-8", "-e",
                "LC_ALL=C.UTF-8", shell},
               false);
}

TTmuxSession::~TTmuxSession() {
    Tmux({"kill-server"});
}

std::string TTmuxSession::Tmux(const std::vector<std::string>& args) const {
    std::vector<std::string> full{"tmux", "-L", m_socket};
    full.insert(full.end(), args.begin(), args.end());
    return RunCapture(full);
}

// tmux looks up key names here, so "Enter" presses that key. SendLiteral passes -l to have the
// same word typed as letters.
void TTmuxSession::SendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args{"send-keys", "-t", "0"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
}

void TTmuxSession::SendLiteral(const std::string& text) {
    Tmux({"send-keys", "-t", "0", "-l", text});
}

void TTmuxSession::SendBytes(const std::vector<std::string>& hexBytes) {
    std::vector<std::string> args{"send-keys", "-t", "0", "-H"};
    args.insert(args.end(), hexBytes.begin(), hexBytes.end());
    Tmux(args);
}

void TTmuxSession::Resize(int width, int height) {
    Tmux({"resize-window", "-t", "0", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string TTmuxSession::Capture() const {
    return Tmux({"capture-pane", "-p", "-t", "0"});
}

std::string TTmuxSession::PaneFormat(const std::string& format) const {
    std::string value = Tmux({"display-message", "-p", "-t", "0", format});
    // The line end that tmux prints would otherwise end up in the path that ProgramPid builds from
    // the value.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

std::optional<std::string>
TTmuxSession::WaitForScreen(const std::function<bool(const std::string&)>& ready) const {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // The condition may be called many times, about every 40 milliseconds, and when 30 seconds
    // have passed the result is empty.
    while (std::chrono::steady_clock::now() < until) {
        const std::string screen = Capture();
        if (ready(screen))
            return screen;
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

std::optional<std::string> TTmuxSession::WaitForText(const std::string& text) const {
    return WaitForScreen(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
}

std::optional<int> TTmuxSession::ExitStatus() const {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(m_statusFile);
        int status = -1;
        // The shell creates the file before echo has written to it, so an empty file means trying
        // again, just like a missing one.
        if (in >> status)
            return status;
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

int TTmuxSession::ProgramPid() const {
    const std::string shellPid = PaneFormat("#{pane_pid}");
    // The program is the shell's only child while it runs.
    std::ifstream children("/proc/" + shellPid + "/task/" + shellPid + "/children");
    // Stays 0 when the shell has no child or the list cannot be read.
    int pid = 0;
    children >> pid;
    return pid;
}
