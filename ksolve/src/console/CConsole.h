#pragma once

#include "CLineSource.h"

#include <string_view>

namespace ksolve {

// The console the solvers talk to: a real terminal, or plain streams (pipes, files, tests).
// ReadLine echoes the line as the screen would show it.
class CConsole : public CLineSource {
public:
    // Writes program text, already in the console's character set.
    virtual void Write(std::string_view text) = 0;
    virtual void ClearScreen() = 0;
    // "Press any key to continue...", one key, then the text is removed again.
    virtual void Pause() = 0;
    // Two short tones.
    virtual void ErrorBeep() = 0;
    // Remembers where the entry of a number starts ...
    virtual void NoteEntryPosition() = 0;
    // ... and after a rejected entry writes the message on the line below and puts the
    // cursor back there, the rejected text erased.
    virtual void RetryEntry(std::string_view message) = 0;
    virtual bool AtLineStart() const = 0;
    virtual void Flush() = 0;
};

} // namespace ksolve
