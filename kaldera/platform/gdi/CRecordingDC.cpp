/*
 * Stands in for a device with predictable sizes: CDC fills the call log, the queries filter it,
 * and text measures follow from a cell size derived from the selected font.
 */
#include "CRecordingDC.h"

#include <cstdlib>

CRecordingDC::CRecordingDC(int width, int height, int dpi)
    : m_width(width), m_height(height), m_dpi(dpi) {
    // Called here because the font hook is virtual and reaches this class only once the CDC base
    // is built.
    SyncDeviceFont();
    SetRecorder(&m_calls);
}

std::vector<DCCall> CRecordingDC::CallsOf(DCCall::Op op) const {
    std::vector<DCCall> result;
    for (const DCCall& call : m_calls) {
        if (call.op == op) {
            result.push_back(call);
        }
    }
    return result;
}

std::vector<std::string> CRecordingDC::TextOutTexts() const {
    std::vector<std::string> texts;
    for (const DCCall& call : m_calls) {
        if (call.op == DCCall::Op::TextOut) {
            texts.push_back(call.text);
        }
    }
    return texts;
}

int CRecordingDC::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES:
        return m_width;
    case VERTRES:
        return m_height;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_dpi;
    default:
        return 0;
    }
}

CSize CRecordingDC::DeviceTextExtent(std::string_view text) {
    // Counts bytes, so a multibyte character is as wide as its bytes together.
    return {static_cast<int>(text.size()) * m_charWidth, m_cellHeight};
}

int CRecordingDC::DeviceCharWidth(unsigned char) {
    return m_charWidth;
}

TEXTMETRIC CRecordingDC::DeviceTextMetrics() {
    TEXTMETRIC m;
    m.tmHeight = m_cellHeight;
    // The ascent takes the remainder, so both add up to the height: 13 gives 3 and 10.
    m.tmDescent = m_cellHeight / 4;
    m.tmAscent = m_cellHeight - m.tmDescent;
    m.tmAveCharWidth = m_charWidth;
    m.tmMaxCharWidth = m_charWidth;
    return m;
}

void CRecordingDC::DeviceFontChanged(const CFont&, int deviceHeight, int deviceWidth) {
    m_cellHeight = deviceHeight == 0 ? 13 : std::abs(deviceHeight);
    // Without a width, half the cell height is used, at least 1: height -16 gives 16 by 8.
    m_charWidth = deviceWidth > 0 ? deviceWidth : (m_cellHeight / 2 > 0 ? m_cellHeight / 2 : 1);
}
