#pragma once

// The beep comes with the message boxes' calls, as the old system declared them together; the
// window core, which only beeps, includes Beep.h alone.
#include "Beep.h"

#include <functional>
#include <string>
#include <string_view>

class CWnd;

// Message box types: buttons | icon.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_ICONSTOP = 0x0010;
constexpr unsigned MB_ICONHAND = MB_ICONSTOP;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;

// The caption of message boxes raised without one (the application title).
void SetAppTitle(std::string_view title);
const std::string& GetAppTitle();

// A modal message box owned by owner (or the active window); answers IDOK, IDCANCEL, IDYES,
// IDNO, IDRETRY, IDABORT or IDIGNORE.
int MessageBox(CWnd* owner, std::string_view text, std::string_view caption = {},
               unsigned type = MB_OK);
// The same with the application title as caption.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);

// What a message box would show; tests see it through the hook instead of a window.
struct MessageBoxInfo {
    std::string text;
    std::string caption;
    unsigned type = MB_OK;
};
// While set, message boxes call hook instead of showing a window and return its answer.
void SetMessageBoxHook(std::function<int(const MessageBoxInfo&)> hook);
