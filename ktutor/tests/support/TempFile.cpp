/*
 * Puts a string into an unnamed std::tmpfile stream, then rewinds it.
 */
#include "TempFile.h"

TFilePointer FileWith(const std::string& content) {
    TFilePointer file(std::tmpfile());
    std::fwrite(content.data(), 1, content.size(), file.get());
    std::rewind(file.get());
    return file;
}
