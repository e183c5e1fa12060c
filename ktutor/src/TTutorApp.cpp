/*
 * Builds the whole viewer in the constructor: SetUp measures the data file, settles the buffer
 * size, inserts the window and loads the text into its terminal. A failure on the way is kept by
 * Fail as a number and a text, and the set-up stops there, so the caller has to look at
 * RunTimeError() before it starts the event loop.
 */
#include "TTutorApp.h"

#include "BufSize.h"
#include "ConsoleChecks.h"
#include "FreeMemory.h"
#include "TTutorWindow.h"
#include "TutorialLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace ktutor {

namespace {

// Run-time error numbers for input and output, as the console programs report them.
constexpr int kFileNotFound = 2;
// Stands for every failure to open other than a missing file.
constexpr int kFileAccessDenied = 5;
constexpr int kDiskReadError = 100;

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

} // namespace

TTutorApp::TTutorApp(textwin::TBackend& backend, std::string dataFile)
    : TApplication(backend), m_dataFile(std::move(dataFile)) {
    // A virtual call made from here on reaches this class's InitStatusLine; from the base
    // constructor it would not.
    Init();
    SetUp();
}

std::unique_ptr<textwin::TStatusLine> TTutorApp::InitStatusLine(const textwin::TRect& bounds) {
    using textwin::TCommand;
    using textwin::TKey;
    return std::make_unique<textwin::TStatusLine>(
        bounds, std::vector<textwin::TStatusItem>{
                    {"~F5~ - Window Size", TKey::F5, TCommand::Zoom},
                    {"~Alt-X~ - EXIT KTUTOR", TKey::AltX, TCommand::Quit},
                });
}

void TTutorApp::Fail(int runTimeError, const std::string& what, int error) {
    m_runTimeError = runTimeError;
    m_errorText = what + " " + m_dataFile + ": " + std::strerror(error);
}

void TTutorApp::SetUp() {
    TFile sizing(std::fopen(m_dataFile.c_str(), "rb"));
    if (!sizing) {
        Fail(errno == ENOENT ? kFileNotFound : kFileAccessDenied, "cannot open", errno);
        return;
    }
    struct stat info {};
    if (fstat(fileno(sizing.get()), &info) != 0) {
        Fail(kDiskReadError, "cannot read", errno);
        return;
    }
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t freeBlock = LargestFreeBlock();
    // Starting from 15000, a 20000-byte file and a 10000-byte block give 9984 and the warning; a
    // 100000-byte file with plenty of memory gives 65520 without one.
    const TBufSizeDecision decision = DecideBufSize(BufSize, fileSize, freeBlock);
    BufSize = decision.bufSize;
    if (decision.tooBig) {
        MessageBox("File is too big to fit in a TTerminal buffer.\rOnly the first " +
                       std::to_string(BufSize) + " bytes of the file will be displayed.",
                   textwin::TMessageBox::TKind::Warning);
    }
    sizing.reset();

    // m_terminal is passed by reference and is null until now; the load below dereferences it, so
    // the window must come first.
    Desktop().Insert(std::make_unique<TTutorWindow>(textwin::TRect(10, 1, 70, 18), kDataFileName, 0,
                                                    m_terminal, BufSize));

    TFile text(std::fopen(m_dataFile.c_str(), "rb"));
    if (!text) {
        Fail(errno == ENOENT ? kFileNotFound : kFileAccessDenied, "cannot open", errno);
        return;
    }
    const TLoadResult loaded = LoadTutorial(text.get(), *m_terminal);
    if (loaded.readError != 0) {
        Fail(kDiskReadError, "cannot read", loaded.readError);
        return;
    }
    m_terminal->ScrollTo(0, 0);
}

} // namespace ktutor
