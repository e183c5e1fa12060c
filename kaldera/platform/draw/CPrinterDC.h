#pragma once

#include "CQtDC.h"

#include <memory>
#include <string>
#include <string_view>

class QPrinter;

// A printer device context: StartDoc, then StartPage / EndPage per page, then EndDoc. Each
// call answers more than 0 on success and 0 or less on failure, as on the old system.
// HORZRES and VERTRES are the printable area in printer pixels; (0, 0) is its top-left.
class CPrinterDC : public CQtDC {
public:
    // Prints on printer, which must outlive this context.
    explicit CPrinterDC(QPrinter& printer);
    ~CPrinterDC() override;

    int StartDoc(std::string_view documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    void AbortDoc();

    int GetDeviceCaps(int index) const override;

private:
    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
    bool m_inPage = false;
};

// A printer context writing a PDF file at the program's printer resolution, for tests and
// benchmarks that print without a dialog. The context owns its printer.
std::unique_ptr<CPrinterDC> CreatePdfPrinterDC(const std::string& path);
