// Opens the help topic given as argument as the program does, from wherever this probe
// stands, and prints the help file it found and the page the help window shows.
#include "Help.h"
#include "Platform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InitPlatform();
    const std::string file = FindHelpFile();
    std::printf("file %s\n", file.c_str());
    if (file.empty() || argc < 2) {
        return 1; // WinHelp would show its message box
    }
    const bool shown = WinHelp(HELP_CONTEXT, std::strtoul(argv[1], nullptr, 10));
    std::printf("page %s\n", CurrentHelpPage().c_str());
    WinHelp(HELP_QUIT);
    return shown ? 0 : 1;
}
