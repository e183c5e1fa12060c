/*
 * Drives a tool dialog as a user would, for the dialog tests: opens and sizes its plot window,
 * prints a plot to PDF and reads the text back, and compares the controls' accessible names with
 * the expected ones.
 */
#include "ToolDialogChecks.h"

#include "CPrinterDC.h"
#include "ToolIds.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

CPlotWnd* OpenPlot(CToolDialog& dialog) {
    dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
    auto* plot = dynamic_cast<CPlotWnd*>(dialog.PlotWindow());
    if (plot) {
        ResizeClient(*plot, 400, 328);
        ProcessEvents(20);
    }
    return plot;
}

std::string PrintedText(CPlotWnd& plot) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("plot.pdf").toStdString();
    {
        // The inner block destroys the printer DC before pdftotext opens the file, while the
        // temporary directory lives on until the function returns.
        std::unique_ptr<CPrinterDC> dc = CreatePdfPrinterDC(path);
        if (!plot.PrintOn(*dc)) {
            ADD_FAILURE() << "the plot did not print";
            return {};
        }
    }
    std::string text = RunCommand("pdftotext '" + path + "' -");
    // The printer's font joins "fi" into one glyph, which the PDF text names as such.
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) {
        text.replace(at, 3, "fi");
    }
    return text;
}

void ExpectFractionToolNames(CDialog& dialog,
                             const std::vector<std::pair<int, std::string>>& further) {
    std::vector<std::pair<int, std::string>> named{{IDC_INITIAL_X, "Initial X"},
                                                   {IDC_INCREMENT, "Increment"},
                                                   {IDOK, "OK"},
                                                   {IDC_TOOL_PLOT, "Plot"},
                                                   {IDC_TOOL_HELP, "Help"}};
    for (char letter = 'a'; letter <= 'n'; ++letter) {
        named.emplace_back(FractionField(letter), std::string(1, letter));
    }
    named.insert(named.end(), further.begin(), further.end());
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong name with its
    // control id.
    for (const auto& [id, name] : named) {
        EXPECT_EQ(AccessibleNameOf(dialog, id), name) << "control " << id;
    }
}
