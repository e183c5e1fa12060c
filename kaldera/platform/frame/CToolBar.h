#pragma once

#include "CWnd.h"
#include "FrameIds.h"

#include <string_view>

class CFrameWnd;

// A toolbar docked at the top of a frame: buttons cut from one bitmap strip (one image per
// non-gap button, 16 x 15 each, in button order) and a table of command ids (ID_SEPARATOR,
// 0, is a gap). A button sends its command to the frame; hovering shows its prompt in the
// status bar; its tool tip is the part of the prompt string after '\n' (else the prompt).
class CToolBar : public CWnd {
public:
    bool Create(CFrameWnd* parent, int id = AFX_IDW_TOOLBAR);
    // The strip is a registered bitmap (see BitmapRegistry.h); false when unknown.
    bool LoadBitmap(std::string_view bitmapName, int imageWidth = 16, int imageHeight = 15);
    bool SetButtons(const int* ids, int count);

private:
    CFrameWnd* m_frame = nullptr;
    std::string m_bitmap;
    int m_imageWidth = 16;
    int m_imageHeight = 15;
};
