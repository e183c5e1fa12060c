#pragma once

#include "ConsoleChecks.h"

#include "textwin/TApplication.h"
#include "textwin/TTerminal.h"

#include <string>

namespace ktutor {

// The viewer: sets up the screen, sizes the buffer after the data file, shows the file's
// lines in one window and leaves the rest to the event loop. The console checks have passed
// before it is built and named the file to show; the window is titled KTUTOR.DAT wherever the
// file was found.
class TTutorApp : public textwin::TApplication {
public:
    explicit TTutorApp(textwin::TBackend& backend, std::string dataFile = kDataFileName);

    // 0 when the set-up read the file, else the run-time error number for input and output;
    // ErrorText() then says what failed.
    int RunTimeError() const { return m_runTimeError; }
    const std::string& ErrorText() const { return m_errorText; }
    textwin::TTerminal* Terminal() const { return m_terminal; }

protected:
    std::unique_ptr<textwin::TStatusLine> InitStatusLine(const textwin::TRect& bounds) override;

private:
    void SetUp();
    void Fail(int runTimeError, const std::string& what, int error);

    std::string m_dataFile;
    textwin::TTerminal* m_terminal = nullptr;
    int m_runTimeError = 0;
    std::string m_errorText;
};

} // namespace ktutor
