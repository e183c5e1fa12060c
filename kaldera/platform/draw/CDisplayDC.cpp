/*
 * Answers size and resolution queries from the primary screen, while a 1 x 1 image serves as the
 * device for text measuring.
 */
#include "CDisplayDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

CDisplayDC::CDisplayDC() : m_surface(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
    SetDevice(*m_surface);
}

// Defined here because unique_ptr needs the complete QImage type, which the header only declares.
CDisplayDC::~CDisplayDC() = default;

int CDisplayDC::GetDeviceCaps(int index) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return index == HORZRES ? 640 : index == VERTRES ? 480 : 96;
    }
    switch (index) {
    case HORZRES:
        return screen->geometry().width();
    case VERTRES:
        return screen->geometry().height();
    case LOGPIXELSX:
        return static_cast<int>(screen->logicalDotsPerInchX());
    case LOGPIXELSY:
        return static_cast<int>(screen->logicalDotsPerInchY());
    default:
        return 0;
    }
}
