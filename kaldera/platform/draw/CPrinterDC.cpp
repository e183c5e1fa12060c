/*
 * Runs a print job through a painter that exists only between StartDoc and EndDoc or AbortDoc.
 * StartDoc opens the painter on the printer and hands it to the CQtDC base, whose drawing calls
 * then reach the page. StartPage and EndPage must alternate, and calls out of turn return 0.
 */
#include "CPrinterDC.h"

#include "PrintDialogs.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

CPrinterDC::CPrinterDC(QPrinter& printer) : m_printer(printer) {
    SetDevice(printer);
}

CPrinterDC::~CPrinterDC() {
    if (m_painter && m_painter->isActive()) {
        // End draws the collected lines, so it must come before the painter is closed.
        End();
        m_painter->end();
    }
}

int CPrinterDC::StartDoc(std::string_view documentName) {
    if (m_painter) {
        return 0; // one document per context
    }
    m_printer.setDocName(
        QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        // Dropping the painter after a failed begin lets StartDoc be tried again.
        m_painter.reset();
        return 0;
    }
    Begin(*m_painter, m_printer);
    m_pages = 0;
    return 1;
}

int CPrinterDC::StartPage() {
    if (!IsBegun() || m_inPage) {
        return 0;
    }
    // The first page is open from the start of the document.
    if (m_pages > 0 && !m_printer.newPage()) {
        return 0;
    }
    ++m_pages;
    m_inPage = true;
    return 1;
}

int CPrinterDC::EndPage() {
    if (!IsBegun() || !m_inPage) {
        return 0;
    }
    // Lines still collected belong to this page; left until later, they would be drawn after
    // newPage.
    Flush();
    m_inPage = false;
    return 1;
}

int CPrinterDC::EndDoc() {
    if (!IsBegun()) {
        return 0;
    }
    End();
    const bool ok = m_painter->end();
    m_painter.reset();
    return ok ? 1 : 0;
}

void CPrinterDC::AbortDoc() {
    if (!IsBegun()) {
        return;
    }
    End();
    m_printer.abort();
    m_painter->end();
    m_painter.reset();
}

int CPrinterDC::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES:
        return m_printer.width();
    case VERTRES:
        return m_printer.height();
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_printer.resolution();
    default:
        return CQtDC::GetDeviceCaps(index);
    }
}

namespace {

// A printer context that owns its printer.
class CPdfPrinterDC : public CPrinterDC {
public:
    explicit CPdfPrinterDC(std::unique_ptr<QPrinter> printer)
        : CPrinterDC(*printer), m_own(std::move(printer)) {}
    ~CPdfPrinterDC() override {
        // Members are destroyed before the base destructor runs, so a document left open must be
        // closed here while m_own still holds the printer. EndDoc also clears the painter, leaving
        // the base destructor nothing to end.
        if (IsBegun()) {
            EndDoc(); // before the printer goes
        }
    }

private:
    std::unique_ptr<QPrinter> m_own;
};

} // namespace

std::unique_ptr<CPrinterDC> CreatePdfPrinterDC(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(kPrinterResolution);
    return std::make_unique<CPdfPrinterDC>(std::move(printer));
}
