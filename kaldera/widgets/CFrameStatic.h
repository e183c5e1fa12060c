#pragma once

#include "CWnd.h"
#include "FrameStyle.h"

#include <cstdint>
#include <string>
#include <string_view>

class CFrameStaticWidget;

// A framed static control: a filled rectangle with an optional black outline, an optional
// raised, sunken, inset or etched frame and a text drawn plainly (left, centred or right)
// or with raised exponents, as chosen by its frame style (FrameStyle.h).
//
// Dialog templates use the control class "customstatic" (registered by RegisterCustomStatic):
// each such control takes its frame style from the low bits of its template style. Code
// creates one at run time with CreateStatic.
class CFrameStatic : public CWnd {
public:
    CFrameStatic() = default;

    // A new control of the given frame style, text, rectangle (pixels) and id on parent.
    bool CreateStatic(std::string_view text, std::uint32_t frameStyle, const CRect& rect,
                      CWnd* parent, int id);
    // A status line: an empty sunken control with centred text at rect (pixels), which a
    // screen reader names by its text and describes as "Status".
    bool CreateStatusLine(const CRect& rect, CWnd* parent, int id);
    void SetColors(COLORREF fill, COLORREF textColor);
    void SetText(std::string_view text);
    // The text, at most 80 characters.
    std::string GetText() const;
    unsigned GetFrameStyle() const;

protected:
    CFrameStaticWidget* Widget() const;
};

// The object behind every "customstatic" window of a template: made by the class's factory,
// attached to the window, and deleted once its window is gone.
class CCustomStatic : public CFrameStatic {
public:
    void PostNcDestroy() override;
};

// Registers the "customstatic" control class; true on success (also when it already is).
bool RegisterCustomStatic();
