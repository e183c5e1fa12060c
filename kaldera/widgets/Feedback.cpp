/*
 * Sends the widgets' beeps and warnings to installed capture functions, or to Qt where none is
 * set.
 */
#include "Feedback.h"

#include "StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace {

CFeedbackCapture& Capture() {
    // Built on first use, so calls made during static initialization find it ready too.
    static CFeedbackCapture capture;
    return capture;
}

} // namespace

void WidgetBeep() {
    if (Capture().beep) {
        Capture().beep();
        return;
    }
    QApplication::beep();
}

void WidgetMessageBox(QWidget* owner, const std::string& text) {
    if (Capture().messageBox) {
        Capture().messageBox(text);
        return;
    }
    QMessageBox::warning(owner, QString::fromLatin1(LoadResString(IDS_APP_TITLE)),
                         QString::fromLatin1(text.c_str()));
}

void SetFeedbackCapture(CFeedbackCapture capture) {
    Capture() = std::move(capture);
}
