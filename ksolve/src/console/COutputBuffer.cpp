/*
 * Gathers small writes in a fixed array and passes them on when the next text would not fit or a
 * flush is asked for.
 */
#include "COutputBuffer.h"

#include "number/CRuntimeError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace ksolve {

namespace {
constexpr std::uint16_t WriteLocation = 0x0B8C;
} // namespace

COutputBuffer::~COutputBuffer() {
    if (m_failed) {
        return;
    }
    // An exception leaving a destructor would end the program at once.
    try {
        Flush();
    } catch (const CRuntimeError&) {
        // Too late to report: the program has already chosen its status.
    }
}

void COutputBuffer::Append(std::string_view text) {
    if (text.empty()) {
        return;
    }
    m_atLineStart = text.back() == '\n';
    // Flushing first keeps the order: older bytes go out before a text too large to collect.
    if (m_size + text.size() > Capacity) {
        Flush();
        if (text.size() > Capacity) {
            WriteAll(text.data(), text.size()); // a huge echo goes out directly
            return;
        }
    }
    std::memcpy(m_data + m_size, text.data(), text.size());
    m_size += text.size();
}

void COutputBuffer::Flush() {
    // Emptied before writing because WriteAll may throw; a later Flush would otherwise send bytes
    // again that had already gone out.
    const std::size_t size = m_size;
    m_size = 0;
    WriteAll(m_data, size);
}

void COutputBuffer::WriteAll(const char* data, std::size_t size) {
    std::size_t written = 0;
    // write may take only part of the data, so the loop continues behind what was taken.
    while (written < size) {
        const ssize_t result = ::write(m_fd, data + written, size - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            m_failed = true;
            throw CRuntimeError(CRuntimeError::DiskWriteError, WriteLocation);
        }
        written += static_cast<std::size_t>(result);
    }
}

} // namespace ksolve
