#pragma once

#include <string>
#include <string_view>

// The desktop's clipboard as plain text (UTF-8).
void SetClipboardText(std::string_view text);
std::string GetClipboardText();
