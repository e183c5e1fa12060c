/*
 * Makes a directory with a unique name under the system's temporary path, enters it if asked, and
 * goes back and deletes it on destruction.
 */
#include "TTempDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

TTempDir::TTempDir(bool enter) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ktutor-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    m_path = pattern;
    if (enter) {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    // The directory is left before it is deleted, and the error code keeps a failure from throwing
    // out of the destructor.
    if (!m_previous.empty())
        std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void TTempDir::Write(const std::string& name, const std::string& content) const {
    std::ofstream out(m_path / name, std::ios::binary);
    out << content;
}
