/*
 * Shows Windows-style message boxes with Qt and returns the Windows answer codes. MessageBox fills
 * in the caption, then hands the request to the hook if one is set; otherwise it builds a
 * QMessageBox from the icon and button bits of type and waits for the answer. The title and the
 * hook are shared by the whole program and stay until set again.
 */
#include "MessageBox.h"

#include "CWnd.h"
#include "WindowTypes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// A static inside a function is built on first use, so the title can be read or set even while
// other static objects are being built.
std::string& Title() {
    static std::string title = "KALDERA Windows Application";
    return title;
}

std::function<int(const MessageBoxInfo&)>& Hook() {
    static std::function<int(const MessageBoxInfo&)> hook;
    return hook;
}

// The mask leaves out the button bits, so that icon and buttons can be combined freely in type.
QMessageBox::Icon IconOf(unsigned type) {
    switch (type & 0xF0u) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A button of the box, and the answer it gives.
struct BoxButton {
    QMessageBox::StandardButton button;
    int result;
};

// The order matters: MessageBox makes the first button the default and the last one the answer to
// Escape. With MB_YESNO, Enter gives IDYES and Escape IDNO.
std::vector<BoxButton> ButtonsOf(unsigned type) {
    switch (type & 0x0Fu) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT},
                {QMessageBox::Retry, IDRETRY},
                {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

} // namespace

void SetAppTitle(std::string_view title) {
    Title() = std::string(title);
}

const std::string& GetAppTitle() {
    return Title();
}

// An empty function removes the hook and brings the real boxes back.
void SetMessageBoxHook(std::function<int(const MessageBoxInfo&)> hook) {
    Hook() = std::move(hook);
}

int MessageBox(CWnd* owner, std::string_view text, std::string_view caption, unsigned type) {
    MessageBoxInfo info{std::string(text), caption.empty() ? Title() : std::string(caption), type};
    // The hook sees the final caption, and its result is returned unchecked, even if type offers
    // no such button.
    if (Hook()) {
        return Hook()(info);
    }
    // The box belongs to the owner's top-level window. Without a usable owner it takes the active
    // window, which may be null.
    QWidget* parent = owner && owner->GetSafeHwnd() ? owner->GetSafeHwnd()->window()
                                                    : QApplication::activeWindow();
    QMessageBox box(IconOf(type), QString::fromStdString(info.caption),
                    QString::fromStdString(info.text), QMessageBox::NoButton, parent);
    const std::vector<BoxButton> buttons = ButtonsOf(type);
    for (const BoxButton& offered : buttons) {
        box.addButton(offered.button);
    }
    box.setDefaultButton(buttons.front().button);
    box.setEscapeButton(buttons.back().button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const BoxButton& offered : buttons) {
        if (offered.button == clicked) {
            return offered.result;
        }
    }
    // Reached if exec() returns none of the offered buttons; the answer is then the same as for
    // Escape.
    return buttons.back().result;
}

int AfxMessageBox(std::string_view text, unsigned type) {
    return MessageBox(nullptr, text, {}, type);
}
