#pragma once

#include <functional>
#include <string>

class QWidget;

// The beep and the exclamation message box with which the widgets refuse input. Tests
// capture both instead of beeping and blocking on a modal box.
void WidgetBeep();
void WidgetMessageBox(QWidget* owner, const std::string& text);

struct CFeedbackCapture {
    std::function<void()> beep;
    std::function<void(const std::string&)> messageBox;
};
// Replaces the beep and the message box (empty functions restore the real ones).
void SetFeedbackCapture(CFeedbackCapture capture);
