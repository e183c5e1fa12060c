#pragma once

#include "textwin/TScrollBar.h"
#include "textwin/TTerminalBuffer.h"
#include "textwin/TTextEncoding.h"
#include "textwin/TView.h"

namespace textwin {

// A view that shows the text written to it, kept in a circular buffer of fixed size, and
// scrolls it with a horizontal and a vertical scroll bar. After each write it scrolls so
// that the newest line is in view.
class TTerminal : public TView {
public:
    // The scroll bars belong to the window; either may be null.
    TTerminal(TScrollBar* horizontal, TScrollBar* vertical, std::size_t bufferSize);

    const TTerminalBuffer& Buffer() const { return m_buffer; }
    bool CanInsert(std::size_t amount) const { return m_buffer.CanInsert(amount); }
    std::size_t Write(std::string_view text);

    void SetEncoding(TTextEncoding encoding);
    TTextEncoding Encoding() const { return m_encoding; }

    // Shows the text from column x and line y on (both clamped into range).
    void ScrollTo(int x, int y);
    TPoint Delta() const { return m_delta; }
    // Lines of text and width of the widest line, in cells.
    TPoint Limit();

    void OwnerResized(TPoint ownerSize) override;
    void Draw(TCanvas& canvas) const override;
    bool HandleMouse(TMouseAction action, TPoint local) override;

protected:
    void BoundsChanged() override;

private:
    void UpdateScrollBars();
    int WidestLine();

    TTerminalBuffer m_buffer;
    TScrollBar* m_horizontal;
    TScrollBar* m_vertical;
    TTextEncoding m_encoding = TTextEncoding::Utf8;
    TPoint m_delta;
    bool m_widthKnown = false;
    int m_widestLine = 0;
};

} // namespace textwin
