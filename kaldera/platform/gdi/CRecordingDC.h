#pragma once

#include "CDC.h"

#include <string>
#include <vector>

// A device context that paints nothing and logs every call, for tests of drawing code.
// Its font has fixed metrics: every character is as wide as the font's width (half its
// height when the width is 0) and the cell is as high as the font's height.
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(int width = 640, int height = 480, int dpi = 96);

    const std::vector<DCCall>& Calls() const { return m_calls; }
    std::vector<DCCall> CallsOf(DCCall::Op op) const;
    // The texts of the TextOut calls, in order.
    std::vector<std::string> TextOutTexts() const;
    void Clear() { m_calls.clear(); }

    int GetDeviceCaps(int index) const override;

protected:
    void DeviceLine(CPoint, CPoint, const CPen&, int) override {}
    void DeviceRectangle(const CRect&, const CPen&, int, const CBrush&) override {}
    void DeviceFillRect(const CRect&, const CBrush&) override {}
    void DeviceText(CPoint, std::string_view, const CRect*) override {}
    CSize DeviceTextExtent(std::string_view text) override;
    int DeviceCharWidth(unsigned char c) override;
    TEXTMETRIC DeviceTextMetrics() override;
    void DeviceFontChanged(const CFont& font, int deviceHeight, int deviceWidth) override;

private:
    std::vector<DCCall> m_calls;
    int m_width;
    int m_height;
    int m_dpi;
    int m_cellHeight = 13;
    int m_charWidth = 6;
};
