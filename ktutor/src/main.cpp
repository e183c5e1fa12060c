/*
 * Takes the program from its parameters to its exit status. The version request and the console
 * checks answer in plain text before curses is touched; then the backend and the application live
 * in one block, and what they leave behind, a signal or a run-time error, is acted on after both
 * are destroyed.
 */
#include "ConsoleChecks.h"
#include "DataFileSearch.h"
#include "TTutorApp.h"

#include "textwin/curses/TCursesBackend.h"

#include <clocale>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    // Only the character set matters here; the other categories would cost start-up time.
    std::setlocale(LC_CTYPE, "");
    // An argc of 0 gives an empty range rather than one that starts past its end.
    const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (ktutor::AsksForVersion(parameters)) {
        std::fputs("ktutor " KALDERA_VERSION "\n", stdout);
        // Flushing here lets a failed write, such as one to a full disk, show in the exit status.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const ktutor::TConsoleOutcome checked = ktutor::RunConsoleChecks(parameters, [] {
        return ktutor::InstalledDataFiles(ktutor::DataFoldersOfThisProgram(),
                                          KTUTOR_DATA_DIR_FROM_PROGRAM);
    });
    if (checked.failure) {
        std::fputs(checked.failure->message.c_str(), stdout);
        return checked.failure->status;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("ktutor: the viewer needs a terminal for its input and output\n", stderr);
        return 1;
    }

    textwin::TCursesBackend::CatchTerminatingSignals();
    int signal = 0;
    int runTimeError = 0;
    std::string errorText;
    {
        textwin::TCursesBackend backend;
        if (!backend.Ok()) {
            std::fprintf(stderr, "ktutor: %s\n", backend.Error().c_str());
            return 1;
        }
        ktutor::TTutorApp app(backend, checked.dataFile);
        runTimeError = app.RunTimeError();
        errorText = app.ErrorText();
        if (runTimeError == 0)
            app.Run();
        signal = app.TerminatingSignal();
    }
    // The terminal is back to normal here.
    if (signal != 0)
        textwin::TCursesBackend::ReraiseSignal(signal);
    // The set-up's 2, 5 or 100 becomes the exit status as well.
    if (runTimeError != 0) {
        std::fprintf(stderr, "Runtime error %d: %s\n", runTimeError, errorText.c_str());
        return runTimeError;
    }
    return 0;
}
