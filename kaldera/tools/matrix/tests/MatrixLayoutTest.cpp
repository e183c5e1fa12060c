#include "CCramerDlg.h"
#include "CDeterminantMatrixDlg.h"
#include "CGaussDlg.h"
#include "CInverseDlg.h"
#include "CMatrixOpsDlg.h"
#include "CramerIds.h"
#include "MatrixOpsIds.h"
#include "PlotTestSupport.h"
#include "RowReductionIds.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Grids = std::vector<const CMatrixGridBase*>;
using GridCheck = std::function<void(CDialog& dialog, const Grids& grids)>;

// A choice the user makes before the layout is looked at: an item of a size list, or a click
// on a radio button.
constexpr int kClick = -1;
struct Choice {
    int id;
    int item = kClick;
};

void Choose(CDialog& dialog, const std::vector<Choice>& choices) {
    for (const Choice& choice : choices) {
        if (choice.item == kClick) {
            dialog.OnCommand(BN_CLICKED, choice.id);
        } else {
            dialog.GetDlgItem(choice.id)->SetCurSel(choice.item);
            dialog.OnCommand(CBN_SELCHANGE, choice.id);
        }
    }
}

// Opens the tool's dialog, makes the choices and hands the dialog and its grids to check.
template <class Dialog, class GridsOf>
void Open(const std::vector<Choice>& choices, GridsOf gridsOf, const GridCheck& check) {
    Dialog dialog;
    RunModal(dialog, [&] {
        Choose(dialog, choices);
        check(dialog, gridsOf(dialog));
    });
}

void OpenCramer(const std::vector<Choice>& choices, const GridCheck& check) {
    Open<CCramerDlg>(
        choices, [](CCramerDlg& d) { return Grids{&d.Grid()}; }, check);
}

// The Determinant Matrix window that Matrix opens, with its n + 1 display grids.
void OpenDeterminantMatrix(const std::vector<Choice>& choices, const GridCheck& check) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        Choose(dialog, choices);
        QTimer::singleShot(0, [&] {
            CDeterminantMatrixDlg* window = dialog.MatrixWindow();
            if (!window) {
                ADD_FAILURE() << "Matrix opened no window";
                return;
            }
            Grids grids;
            for (int k = 0; k <= dialog.Variables(); ++k) {
                grids.push_back(window->Grid(k));
            }
            check(*window, grids);
            window->OnCommand(BN_CLICKED, IDOK);
        });
        Choose(dialog, {{IDC_CRAMER_MATRIX}});
    });
}

void OpenGauss(const std::vector<Choice>& choices, const GridCheck& check) {
    Open<CGaussDlg>(
        choices,
        [](CGaussDlg& d) {
            return Grids{&d.EntryGrid(), &d.DisplayGrid()};
        },
        check);
}

void OpenInverse(const std::vector<Choice>& choices, const GridCheck& check) {
    Open<CInverseDlg>(
        choices,
        [](CInverseDlg& d) {
            return Grids{&d.EntryGrid(), &d.DisplayGrid()};
        },
        check);
}

void OpenMatrixOps(const std::vector<Choice>& choices, const GridCheck& check) {
    Open<CMatrixOpsDlg>(
        choices,
        [](CMatrixOpsDlg& d) {
            return Grids{&d.GridA(), &d.GridB(), &d.Result()};
        },
        check);
}

QRect Geometry(const CWnd* wnd) {
    return wnd->GetSafeHwnd()->geometry();
}

std::string Describe(const QWidget* widget) {
    const QRect r = widget->geometry();
    std::string text = widget->metaObject()->className();
    const QString caption = widget->property("text").toString();
    if (!caption.isEmpty()) {
        text += " \"" + caption.toStdString() + "\"";
    }
    return text + " at (" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ") " +
           std::to_string(r.width()) + " x " + std::to_string(r.height());
}

// Every grid lies whole in the client area: its frame inside it, its title and cells inside
// the frame. Each grid's frame overlaps no control but its own title and cells: not the
// dialog's controls (lists, labels, buttons, group frames), not the status line, not another
// grid.
void ExpectGridsFit(CDialog& dialog, const Grids& grids) {
    const QWidget* client = grids.front()->Frame()->GetSafeHwnd()->parentWidget();
    const QRect clientRect = client->rect();
    // The grids' parent is the dialog's client area.
    EXPECT_EQ(clientRect.width(), dialog.GetClientRect().Width());
    EXPECT_EQ(clientRect.height(), dialog.GetClientRect().Height());
    for (const CMatrixGridBase* grid : grids) {
        const std::string name = grid->Title() ? grid->Title()->GetText() : "Matrix";
        const QRect frame = Geometry(grid->Frame());
        EXPECT_TRUE(clientRect.contains(frame))
            << name << ": frame " << Describe(grid->Frame()->GetSafeHwnd())
            << " leaves the client area of " << clientRect.width() << " x " << clientRect.height();

        std::set<const QWidget*> own{grid->Frame()->GetSafeHwnd()};
        if (grid->Title()) {
            own.insert(grid->Title()->GetSafeHwnd());
            EXPECT_TRUE(frame.contains(Geometry(grid->Title()))) << name << ": title";
        }
        for (int c = 0; c < grid->Columns(); ++c) {
            for (int r = 0; r < grid->Rows(); ++r) {
                const CWnd* cell = grid->CellAt(c, r);
                own.insert(cell->GetSafeHwnd());
                EXPECT_TRUE(frame.contains(Geometry(cell)))
                    << name << ": cell " << c << ", " << r << " " << Describe(cell->GetSafeHwnd());
            }
        }

        for (const QObject* child : client->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget || widget->isHidden() || own.count(widget) > 0) {
                continue;
            }
            EXPECT_FALSE(frame.intersects(widget->geometry()))
                << name << ": frame " << Describe(grid->Frame()->GetSafeHwnd()) << " overlaps "
                << Describe(widget);
        }
    }
}

struct Size {
    int rows;
    int columns;
};

struct LayoutCase {
    const char* name;
    void (*open)(const std::vector<Choice>&, const GridCheck&);
    std::vector<Choice> choices;
    std::vector<Size> sizes; // of each grid, so that the choices are known to have been made
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MatrixLayoutTest, GridsStayInTheClientAreaClearOfEveryOtherControl) {
    const LayoutCase& layout = GetParam();
    layout.open(layout.choices, [&](CDialog& dialog, const Grids& grids) {
        ASSERT_EQ(grids.size(), layout.sizes.size());
        for (std::size_t k = 0; k < grids.size(); ++k) {
            ASSERT_EQ(grids[k]->Rows(), layout.sizes[k].rows) << "grid " << k;
            ASSERT_EQ(grids[k]->Columns(), layout.sizes[k].columns) << "grid " << k;
        }
        ExpectGridsFit(dialog, grids);
    });
}

// Each list's items start at size 2: item 3 is five rows or columns, item 4 six columns.
const Choice kFiveRowsA{IDC_MATRIX_OPS_ROWS_A, 3};
const Choice kFiveColumnsA{IDC_MATRIX_OPS_COLUMNS_A, 3};
const Choice kFiveRowsB{IDC_MATRIX_OPS_ROWS_B, 3};
const Choice kFiveColumnsB{IDC_MATRIX_OPS_COLUMNS_B, 3};

// Sizes are rows x columns. Five columns make the widest Gaussian grids (display cells 50
// wide), six the most cells (30 wide).
const LayoutCase kCases[] = {
    {"Cramer2Variables", OpenCramer, {}, {{2, 3}}},
    {"Cramer3Variables", OpenCramer, {{IDC_CRAMER_3_VARIABLES}}, {{3, 4}}},
    {"Cramer4Variables", OpenCramer, {{IDC_CRAMER_4_VARIABLES}}, {{4, 5}}},
    {"DeterminantMatrix2Variables", OpenDeterminantMatrix, {}, {{2, 2}, {2, 2}, {2, 2}}},
    {"DeterminantMatrix3Variables",
     OpenDeterminantMatrix,
     {{IDC_CRAMER_3_VARIABLES}},
     {{3, 3}, {3, 3}, {3, 3}, {3, 3}}},
    {"DeterminantMatrix4Variables",
     OpenDeterminantMatrix,
     {{IDC_CRAMER_4_VARIABLES}},
     {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
    {"Gauss2x2", OpenGauss, {}, {{2, 2}, {2, 2}}},
    {"Gauss5x5", OpenGauss, {{IDC_MATRIX_ROWS, 3}, {IDC_MATRIX_COLUMNS, 3}}, {{5, 5}, {5, 5}}},
    {"Gauss5x6", OpenGauss, {{IDC_MATRIX_ROWS, 3}, {IDC_MATRIX_COLUMNS, 4}}, {{5, 6}, {5, 6}}},
    {"Gauss2x6", OpenGauss, {{IDC_MATRIX_COLUMNS, 4}}, {{2, 6}, {2, 6}}},
    {"Inverse2x2", OpenInverse, {}, {{2, 2}, {2, 2}}},
    {"Inverse5x5", OpenInverse, {{IDC_MATRIX_ROWS, 3}}, {{5, 5}, {5, 5}}},
    {"MatrixOps2x2Addition", OpenMatrixOps, {}, {{2, 2}, {2, 2}, {2, 2}}},
    {"MatrixOps2x2Multiplication",
     OpenMatrixOps,
     {{IDC_MATRIX_OPS_MULTIPLY}},
     {{2, 2}, {2, 2}, {2, 2}}},
    {"MatrixOps5x5Addition",
     OpenMatrixOps,
     {kFiveRowsA, kFiveColumnsA, kFiveRowsB, kFiveColumnsB},
     {{5, 5}, {5, 5}, {5, 5}}},
    {"MatrixOps5x5Subtraction",
     OpenMatrixOps,
     {kFiveRowsA, kFiveColumnsA, kFiveRowsB, kFiveColumnsB, {IDC_MATRIX_OPS_SUBTRACT}},
     {{5, 5}, {5, 5}, {5, 5}}},
    {"MatrixOps5x5Multiplication",
     OpenMatrixOps,
     {kFiveRowsA, kFiveColumnsA, kFiveRowsB, kFiveColumnsB, {IDC_MATRIX_OPS_MULTIPLY}},
     {{5, 5}, {5, 5}, {5, 5}}},
    // A 5 x 2 times B 2 x 5 gives a 5 x 5 result; addition then reshapes it to 5 x 2.
    {"MatrixOps5x2Times2x5",
     OpenMatrixOps,
     {{IDC_MATRIX_OPS_MULTIPLY}, kFiveRowsA, kFiveColumnsB},
     {{5, 2}, {2, 5}, {5, 5}}},
    {"MatrixOps5x2Plus2x5",
     OpenMatrixOps,
     {{IDC_MATRIX_OPS_MULTIPLY}, kFiveRowsA, kFiveColumnsB, {IDC_MATRIX_OPS_ADD}},
     {{5, 2}, {2, 5}, {5, 2}}},
};

INSTANTIATE_TEST_SUITE_P(SmallestAndLargest, MatrixLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
