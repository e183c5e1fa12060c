// Starts a full-screen program on a pseudo-terminal of a given size and measures the time
// from the start to its first complete screen, which is when a marker text (the last thing
// that screen draws) has come out. Then types the program's quit keys and takes its peak
// memory from the kernel. Prints "<milliseconds> <peak resident kilobytes>".
// With --until-shown it ends as soon as the marker has come out, so that a timer of whole
// processes such as hyperfine measures the way to the first screen: the program is killed
// and left to its new parent (ktutor_bench_reaper, or init) to reap, since waiting here would
// add the kernel's tear-down of the program to the time.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: ktutor_first_screen_timer [--until-shown] COLS ROWS MARKER QUIT-KEYS "
                 "PROGRAM [ARGS...]\n");
    std::exit(2);
}

// Reads what the program writes, for at most `timeoutMs`; false at its end or on time-out.
bool Drain(int fd, std::string& seen, int timeoutMs) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, timeoutMs) <= 0)
        return false;
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    seen.append(buffer, static_cast<std::size_t>(n));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool untilShown = argc > 1 && std::strcmp(argv[1], "--until-shown") == 0;
    if (untilShown) {
        --argc;
        ++argv;
    }
    if (argc < 6)
        Usage();
    winsize size{};
    size.ws_col = static_cast<unsigned short>(std::atoi(argv[1]));
    size.ws_row = static_cast<unsigned short>(std::atoi(argv[2]));
    const std::string marker = argv[3];
    const std::string quitKeys = argv[4];

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) {
        std::perror("forkpty");
        return 1;
    }
    if (pid == 0) {
        execvp(argv[5], argv + 5);
        std::perror("exec");
        _exit(127);
    }

    std::string seen;
    bool found = false;
    const auto giveUp = started + std::chrono::seconds(10);
    while (!found && Clock::now() < giveUp) {
        const std::size_t from = seen.size() > marker.size() ? seen.size() - marker.size() : 0;
        if (!Drain(master, seen, 100))
            continue;
        found = seen.find(marker, from) != std::string::npos;
    }
    const auto shown = Clock::now();
    if (untilShown) {
        kill(pid, SIGKILL);
        if (!found)
            std::fprintf(stderr, "marker \"%s\" not seen\n", marker.c_str());
        return found ? 0 : 1;
    }

    // Quit, and keep reading so the program never blocks on a full terminal.
    if (write(master, quitKeys.data(), quitKeys.size()) < 0)
        std::perror("write");
    int status = 0;
    rusage usage{};
    for (int i = 0; i < 100; ++i) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
        Drain(master, seen, 50);
        if (i == 60)
            kill(pid, SIGTERM);
    }
    if (usage.ru_maxrss == 0)
        wait4(pid, &status, 0, &usage);
    close(master);
    if (!found) {
        std::fprintf(stderr, "marker \"%s\" not seen\n", marker.c_str());
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(shown - started).count();
    std::printf("%.3f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
