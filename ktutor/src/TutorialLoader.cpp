#include "TutorialLoader.h"

#include "textwin/TTerminalStreamBuf.h"
#include "textwin/TUtf8Validator.h"

#include <cerrno>
#include <ostream>

namespace ktutor {

namespace {

// One line as the text file reader gives it; every byte read goes to the validator, also
// those of a skipped tail.
bool ReadLine(std::FILE* file, std::string& line, textwin::TUtf8Validator& validator)
{
    line.clear();
    std::string skipped;
    int ch = std::getc(file);
    if (ch == EOF)
        return false;
    while (ch != EOF && ch != '\n') {
        if (line.size() < kMaxLineLength)
            line += static_cast<char>(ch);
        else
            skipped += static_cast<char>(ch);
        if (skipped.size() >= 4096) {
            validator.Feed(skipped);
            skipped.clear();
        }
        ch = std::getc(file);
    }
    validator.Feed(line);
    validator.Feed(skipped);
    if (!line.empty() && line.back() == '\r' && skipped.empty())
        line.pop_back();
    return true;
}

} // namespace

TLoadResult LoadTutorial(std::FILE* file, textwin::TTerminal& terminal)
{
    TLoadResult result;
    textwin::TUtf8Validator validator;
    {
        textwin::TTerminalStreamBuf device(terminal);
        std::ostream out(&device);
        out << '\n';
        std::string line;
        while (ReadLine(file, line, validator)) {
            ++result.linesRead;
            out << line << '\n';
            if (!terminal.CanInsert(line.size()))
                break;
        }
        out.flush();
    }
    if (std::ferror(file))
        result.readError = errno != 0 ? errno : EIO;
    result.utf8 = validator.Valid();
    terminal.SetEncoding(result.utf8 ? textwin::TTextEncoding::Utf8 : textwin::TTextEncoding::Cp437);
    return result;
}

} // namespace ktutor
