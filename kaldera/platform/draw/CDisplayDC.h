#pragma once

#include "CQtDC.h"

#include <memory>

class QImage;

// The display's device context, for what the program asks of the screen: its size
// (HORZRES, VERTRES, LOGPIXELSX/Y of the primary screen) and text measures. It draws
// nowhere: windows draw in their OnPaint.
class CDisplayDC : public CQtDC {
public:
    CDisplayDC();
    ~CDisplayDC() override;
    int GetDeviceCaps(int index) const override;

private:
    std::unique_ptr<QImage> m_surface;
};
