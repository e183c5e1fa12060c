/*
 * Exchanges UTF-8 text with Qt's clipboard; the explicit size means the view needs no terminating
 * null.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string GetClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
