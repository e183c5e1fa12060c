#pragma once

#include <filesystem>
#include <string>

// A fresh directory that is removed again at the end; optionally the current directory for
// as long as it lives.
class TTempDir {
public:
    explicit TTempDir(bool enter = false);
    ~TTempDir();

    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    void Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
