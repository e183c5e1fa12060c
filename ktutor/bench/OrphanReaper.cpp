// Runs a command and reaps every process left behind by it: the programs that
// ktutor_first_screen_timer --until-shown kills and does not wait for. Without it they are
// left to init, which on some machines reaps them late or never. Ends with the command's
// status once it and all it left behind have ended.
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: ktutor_bench_reaper COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("prctl");
        return 1;
    }
    const pid_t command = fork();
    if (command < 0) {
        std::perror("fork");
        return 1;
    }
    if (command == 0) {
        execvp(argv[1], argv + 1);
        std::perror("exec");
        _exit(127);
    }
    int result = 1;
    for (;;) {
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) {
            if (errno == EINTR)
                continue;
            break; // ECHILD: nothing is left
        }
        if (ended == command)
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return result;
}
