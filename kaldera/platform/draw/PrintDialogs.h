#pragma once

#include "CPrinterDC.h"

#include <functional>
#include <memory>

class CWnd;
class QPrinter;

// The program-wide printer: chosen in the print-setup dialog and in the print dialog, used
// by every print. Printer pixels are at 300 dots per inch.
QPrinter& AppPrinter();
// Deletes the program-wide printer (before the application object goes; InitPlatform
// arranges it).
void ReleaseAppPrinter();
constexpr int kPrinterResolution = 300;

// The platform's print dialog on the program-wide printer (printing to a PDF file stays
// possible). DoModal answers IDOK or IDCANCEL; after IDOK CreatePrinterDC gives the context.
class CPrintDialog {
public:
    explicit CPrintDialog(CWnd* parent = nullptr);
    int DoModal();
    std::unique_ptr<CPrinterDC> CreatePrinterDC();

private:
    CWnd* m_parent;
};

// The print-setup dialog (page, orientation, margins) on the program-wide printer.
void ShowPrintSetupDialog(CWnd* parent = nullptr);

// Tests replace the print dialog: the function answers IDOK (print to the program-wide
// printer as it is set, e.g. to a PDF file) or IDCANCEL. An empty function restores the
// real dialog.
void SetPrintDialogHook(std::function<int(QPrinter&)> hook);
