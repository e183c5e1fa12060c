/*
 * Runs the print and page-setup dialogs on one QPrinter that is created on first use and shared by
 * the callers of AppPrinter. Both dialogs change that object in place, so choices made in one
 * carry over to the other and to the next printer context. A hook, when set, answers in place of
 * the print dialog.
 */
#include "PrintDialogs.h"

#include "CWnd.h"
#include "WindowTypes.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <memory>

namespace {

std::function<int(QPrinter&)>& Hook() {
    static std::function<int(QPrinter&)> hook;
    return hook;
}

// Goes up to the top-level window, so a control can be passed as parent; null, or a parent with no
// window, gives a dialog without parent.
QWidget* ParentWidget(CWnd* parent) {
    return parent && parent->GetSafeHwnd() ? parent->GetSafeHwnd()->window() : nullptr;
}

} // namespace

namespace {
std::unique_ptr<QPrinter>& Printer() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}
} // namespace

QPrinter& AppPrinter() {
    if (!Printer()) {
        Printer() = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer()->setResolution(kPrinterResolution);
    }
    return *Printer();
}

void ReleaseAppPrinter() {
    // References obtained from AppPrinter dangle after this; a later AppPrinter call builds a new
    // printer with default settings.
    Printer().reset();
}

void SetPrintDialogHook(std::function<int(QPrinter&)> hook) {
    Hook() = std::move(hook);
}

CPrintDialog::CPrintDialog(CWnd* parent) : m_parent(parent) {}

int CPrintDialog::DoModal() {
    QPrinter& printer = AppPrinter();
    if (Hook()) {
        return Hook()(printer);
    }
    QPrintDialog dialog(&printer, ParentWidget(m_parent));
    // One page, no page numbers and no selection; printing to a file (PDF) stays possible.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    const int result = dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    // The dialog may switch to a printer with another resolution, so the fixed 300 dpi is set
    // again, after Cancel too.
    printer.setResolution(kPrinterResolution);
    return result;
}

std::unique_ptr<CPrinterDC> CPrintDialog::CreatePrinterDC() {
    return std::make_unique<CPrinterDC>(AppPrinter());
}

void ShowPrintSetupDialog(CWnd* parent) {
    QPageSetupDialog dialog(&AppPrinter(), ParentWidget(parent));
    dialog.exec();
    AppPrinter().setResolution(kPrinterResolution);
}
