/*
 * Runs a program with its standard streams on pipes and moves input, output and errors in one poll
 * loop, so that neither side waits forever on a full pipe. The loop goes on until both reading
 * ends have reached their end or the deadline passes. Only then is the child collected, which
 * yields its exit status or signal and its peak memory. Each process must close the pipe ends it
 * does not use, because a pipe ends only when its last writing end is closed.
 */
#include "ProcessRunner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ksolve::test {

namespace {

// In the child: puts its standard output where the options say.
void RouteOutput(TOutput output, int pipeEnd) {
    // With any choice but Collected, the pipe has no writer left once the child closes its copies,
    // so the parent soon reads its end and ProcessResult::output stays empty.
    switch (output) {
    case TOutput::Collected:
        dup2(pipeEnd, STDOUT_FILENO);
        break;
    case TOutput::DevFull: {
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        close(full);
        break;
    }
    case TOutput::Closed:
        close(STDOUT_FILENO);
        break;
    case TOutput::ClosedPipe: {
        int unread[2];
        if (pipe(unread) == 0) {
            close(unread[0]);
            dup2(unread[1], STDOUT_FILENO);
            close(unread[1]);
        }
        break;
    }
    }
}

} // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         std::string_view input, const ProcessOptions& options) {
    int toChild[2];
    int fromChild[2];
    int errorsFromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0 || pipe(errorsFromChild) != 0) {
        return {};
    }
    // Ignoring the signal turns such a write into an EPIPE error, which the loop handles. The
    // setting covers the whole process and remains after the return.
    signal(SIGPIPE, SIG_IGN); // the child may stop reading early
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        RouteOutput(options.output, fromChild[1]);
        dup2(errorsFromChild[1], STDERR_FILENO);
        // If the child kept toChild[1], it would hold its own input open and never see the end of
        // it.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], errorsFromChild[0],
                       errorsFromChild[1]}) {
            close(fd);
        }
        for (const std::string& setting : options.environment) {
            // putenv keeps the pointer and makes no copy; the strings live on until execv takes
            // over the environment.
            putenv(const_cast<char*>(setting.c_str()));
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // An ignored signal stays ignored across execv, so the program gets the default back.
        signal(SIGPIPE, SIG_DFL);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    close(errorsFromChild[1]);
    // poll promises room for some bytes only. A blocking write of a large input would wait for all
    // of it to fit, with the output left unread meanwhile.
    fcntl(toChild[1], F_SETFL, O_NONBLOCK);

    ProcessResult result;
    std::size_t written = 0;
    std::size_t repeatsLeft = options.inputRepeats;
    int writeFd = toChild[1];
    // Closing at once gives the child an empty input. The test for zero also keeps the unsigned
    // repeatsLeft from wrapping round when it is counted down.
    if (input.empty() || repeatsLeft == 0) {
        close(writeFd);
        writeFd = -1;
    }
    int readFds[2] = {fromChild[0], errorsFromChild[0]};
    std::string* collected[2] = {&result.output, &result.errors};
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    char buffer[65536];
    while (readFds[0] >= 0 || readFds[1] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            // The child is still collected below, so the result carries the signal as well as
            // timedOut.
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        // A closed descriptor (-1) is left out by poll.
        pollfd descriptors[3] = {
            {readFds[0], POLLIN, 0}, {readFds[1], POLLIN, 0}, {writeFd, POLLOUT, 0}};
        const int count = poll(descriptors, 3, static_cast<int>(left));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (writeFd >= 0 && (descriptors[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = write(writeFd, input.data() + written, input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if (n < 0 && errno != EAGAIN) {
                // These two values make the next block see the last repeat as finished and close
                // the pipe.
                repeatsLeft = 1; // the child closed its input
                written = input.size();
            }
            // With 5 bytes and 3 repeats, written reaches 5 three times while repeatsLeft goes 2,
            // 1, 0, and then the pipe is closed.
            if (written == input.size()) {
                written = 0;
                if (--repeatsLeft == 0) {
                    close(writeFd);
                    writeFd = -1;
                }
            }
        }
        for (int i = 0; i < 2; ++i) {
            // The end of a pipe may be reported as POLLHUP without POLLIN; read then returns 0 and
            // the descriptor is retired.
            if (readFds[i] >= 0 && (descriptors[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                const ssize_t n = read(readFds[i], buffer, sizeof buffer);
                if (n <= 0) {
                    close(readFds[i]);
                    readFds[i] = -1;
                } else {
                    collected[i]->append(buffer, static_cast<std::size_t>(n));
                }
            }
        }
    }
    if (writeFd >= 0) {
        close(writeFd);
    }
    for (int fd : readFds) {
        if (fd >= 0) {
            close(fd);
        }
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.peakResidentKb = usage.ru_maxrss;
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

} // namespace ksolve::test
