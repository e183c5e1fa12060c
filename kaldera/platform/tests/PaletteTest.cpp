#include "CDialog.h"
#include "DialogTestSupport.h"
#include "SharedPalettes.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// The palette key of the dialog window, its client area and every control, by control id
// (-1 the window, -2 the client area).
std::map<int, qint64> PaletteKeys(CDialog& dlg) {
    std::map<int, qint64> keys;
    QWidget* window = dlg.GetSafeHwnd();
    keys[-1] = window->palette().cacheKey();
    for (int id : {110, 111, IDOK, IDCANCEL, 120, 130, 140, 141, 142, 143, 150, 300}) {
        if (QWidget* control = Item(dlg, id)) {
            keys[id] = control->palette().cacheKey();
            keys[-2] = control->parentWidget()->palette().cacheKey();
        }
    }
    return keys;
}

// One dialog's keys, with an edit control made at run time (id 300).
std::map<int, qint64> KeysOfADialog() {
    CTestDlg dlg;
    std::map<int, qint64> keys;
    WhenShown([&] {
        CWnd cell;
        EXPECT_TRUE(cell.Create("edit", "1", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                CRect{10, 100, 50, 120}, &dlg, 300));
        QApplication::processEvents();
        // The colours the dialog gives: its grey and black text, Qt's own for the rest.
        const QPalette& palette = Item(dlg, 300)->palette();
        EXPECT_EQ(palette.color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_EQ(palette.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        keys = PaletteKeys(dlg);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    return keys;
}

} // namespace

// The style caches its drawings of drop-down lists and buttons under the palette's key, so
// dialogs of the same colours must draw with the same palettes, controls made at run time
// included.
TEST(SharedPalettes, DialogsOfTheSameColoursDrawWithTheSamePalettes) {
    const std::map<int, qint64> first = KeysOfADialog();
    const std::map<int, qint64> second = KeysOfADialog();
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first, second);
}

TEST(SharedPalettes, EqualColoursGiveOnePaletteAndOtherColoursAnother) {
    QPalette grey = QApplication::palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    QPalette again = QApplication::palette();
    again.setColor(QPalette::Window, QColor(192, 192, 192));
    QPalette white = QApplication::palette();
    white.setColor(QPalette::Window, Qt::white);

    const QPalette shared = SharedPalette(grey);
    EXPECT_TRUE(shared == grey); // the same colours
    EXPECT_EQ(SharedPalette(again).cacheKey(), shared.cacheKey());
    EXPECT_NE(SharedPalette(white).cacheKey(), shared.cacheKey());
    EXPECT_EQ(SharedPalette(white).color(QPalette::Window), QColor(Qt::white));
}
