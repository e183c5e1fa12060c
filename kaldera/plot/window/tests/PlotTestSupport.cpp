/*
 * Helpers that work plot windows and dialogs the way a user does, with keys, mouse moves and menu
 * choices, and read back what came of it as pixels, texts or accessible names. Input is delivered
 * at once, and ProcessEvents then turns the event loop so that painting and timers catch up. Menus
 * and modal dialogs hold up their caller, so the answer to them is put in place first, as a hook
 * or a queued timer.
 */
#include "PlotTestSupport.h"

#include "AccessibleEvents.h"
#include "CDialog.h"
#include "CDialogWidget.h"
#include "CPopupMenu.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <gtest/gtest.h>

QWidget* PlotClient(CPlotWnd& plot) {
    return ClientArea(plot.GetSafeHwnd());
}

void ProcessEvents(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Runs at least one pass, even for 0 milliseconds. The 20 caps a single pass, so a busy queue
    // cannot put off the time check for long.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < milliseconds);
}

void ResizeClient(CPlotWnd& plot, int width, int height) {
    QWidget* top = plot.GetSafeHwnd();
    QWidget* client = PlotClient(plot);
    // Changes the outer window by what the client area lacks: with a client 330 high and 328
    // wanted, the window loses 2. A new size may change the room the frame and menu take, hence
    // the repeats. After five tries the size stays as it is and no failure is reported.
    for (int attempt = 0; attempt < 5 && client->size() != QSize(width, height); ++attempt) {
        top->resize(top->width() + width - client->width(),
                    top->height() + height - client->height());
        ProcessEvents(10);
    }
}

void RestMouseOn(CPlotWnd& plot, QPoint p) {
    QWidget* client = PlotClient(plot);
    QMouseEvent move(QEvent::MouseMove, p, client->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(client, &move);
    // Leaves time for the mouse tip, which the callers expect to be showing on return.
    ProcessEvents(600);
}

// Converted to the format the tests also give to saved and copied pictures, so that images can be
// compared with ==.
QImage GrabClient(CPlotWnd& plot) {
    return PlotClient(plot)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

CPlotDescription HalfLineDescription() {
    CPlotDescription description;
    description.titleId = 25;
    // F(x) = x / 2 gives readings that are easy to check: x = 60 reads 30. The pen colour is
    // #000080, by which the SVG tests find the curve.
    description.curves.push_back({[](double x) { return x / 2; },
                                  {PS_SOLID, RGB(0, 0, 128)},
                                  {PS_SOLID, RGB(0, 0, 128)},
                                  {}});
    description.equationText = [] { return std::string("F(X) = .50X"); };
    description.printedLines = [] {
        return std::vector<std::string>{"Solution: X1 = 0.0000", "Solution: X2 = -0.0000"};
    };
    return description;
}

void CActiveHalfLinePlotTest::SetUp() {
    plot = std::make_unique<CPlotWnd>(nullptr, HalfLineDescription());
    ResizeClient(*plot, 400, 328);
    plot->Activate();
    ProcessEvents(20);
}

void CActiveHalfLinePlotTest::TearDown() {
    // The hook a test sets may use *plot, so it goes before the window does.
    SetAccessibleEventHook({});
    plot.reset();
}

// Returns an empty string when the command cannot be started or ends with a status other than 0,
// even if it printed something.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return output;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    return pclose(pipe) == 0 ? output : std::string();
}

void TypeInto(CDialog& dialog, int id, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
    if (!edit) {
        // Marks the test as failed but lets it go on, so the return is needed to keep the null
        // pointer from use.
        ADD_FAILURE() << "no edit control " << id;
        return;
    }
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void TypeMatrix(CDialog& dialog, const CTextMatrix& typed) {
    for (int r = 0; r < typed.Rows(); ++r) {
        for (int c = 0; c < typed.Columns(); ++c) {
            // Control ids run down the columns from 500: with 3 rows, row 1 of column 2 is 500 + 2
            // * 3 + 1 = 507.
            TypeInto(dialog, 500 + c * typed.Rows() + r, typed.At(r, c).c_str());
        }
    }
}

namespace {

std::vector<std::string> ChooseFromMenuOn(QWidget* control, QContextMenuEvent::Reason reason,
                                          QPoint at, const std::string& caption) {
    std::vector<std::string> offered;
    if (!control) {
        ADD_FAILURE() << "no control to open the context menu on";
        return offered;
    }
    // Set before the event is sent, because the menu opens and is answered inside sendEvent. It
    // refers to locals and is therefore removed before returning. If no menu opens, the list stays
    // empty.
    SetPopupMenuHook([&](const std::vector<std::string>& captions) {
        offered = captions;
        return caption;
    });
    QContextMenuEvent event(reason, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    SetPopupMenuHook(nullptr);
    return offered;
}

} // namespace

std::vector<std::string> ChooseFromContextMenu(CDialog& dialog, int id,
                                               const std::string& caption) {
    return ChooseFromMenuOn(dialog.GetDlgItem(id)->GetSafeHwnd(), QContextMenuEvent::Mouse,
                            QPoint(2, 2), caption);
}

std::vector<std::string> ChooseFromKeyboardContextMenu(CDialog& dialog,
                                                       const std::string& caption) {
    // The key goes to the focused control, with the menu placed at its middle.
    QWidget* focused = dialog.GetSafeHwnd()->focusWidget();
    // Without a focused control the null is passed on, and ChooseFromMenuOn reports the failure.
    return ChooseFromMenuOn(focused, QContextMenuEvent::Keyboard,
                            focused ? focused->rect().center() : QPoint(), caption);
}

std::string AccessibleNameOf(CDialog& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    QAccessibleInterface* a11y =
        control ? QAccessible::queryAccessibleInterface(control->GetSafeHwnd()) : nullptr;
    return a11y ? a11y->text(QAccessible::Name).toStdString() : std::string();
}

// Gives the role, the quoted name and the active state in one string. A window that has not become
// active within a second is reported as inactive.
std::string PlotWindowAsHeard(CPlotWnd& plot) {
    QWidget* window = plot.GetSafeHwnd();
    if (!window) {
        return "no window";
    }
    (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(window);
    if (!a11y) {
        return "no accessible interface";
    }
    std::string heard = "role " + std::to_string(a11y->role());
    if (a11y->role() == QAccessible::Window) {
        heard = "window";
    } else if (a11y->role() == QAccessible::Dialog) {
        heard = "dialog";
    }
    heard += " \"" + a11y->text(QAccessible::Name).toStdString() + "\"";
    return heard + (a11y->state().active ? ", active" : ", inactive");
}

int RunModal(CDialog& dialog, const std::function<void()>& body) {
    QTimer::singleShot(0, [&] {
        body();
        // body may have closed the dialog already; only one still showing gets the OK, without
        // which DoModal would not return.
        if (dialog.IsWindow() && dialog.IsWindowVisible()) {
            dialog.OnCommand(BN_CLICKED, IDOK); // as the OK button does
        }
    });
    return dialog.DoModal();
}

// The match includes alpha, so colour should be opaque, as qRgb makes it.
int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}
