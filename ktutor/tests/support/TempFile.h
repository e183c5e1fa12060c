#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using TFilePointer = std::unique_ptr<std::FILE, TFileCloser>;

// The text as a temporary file to read from, positioned at its start.
TFilePointer FileWith(const std::string& content);
