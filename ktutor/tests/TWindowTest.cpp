/*
 * Tests a window with a terminal and two scroll bars inside a small application. Events go
 * straight to HandleEvent, except in the last test, where Run takes them from the scripted
 * backend. The checks then read the terminal's scroll offset, the window's bounds or the drawn
 * screen. Mouse positions and FindFrame count in screen cells, but window bounds count from the
 * desktop, which begins one row lower, under the menu bar. A window whose bounds start at row 1
 * therefore has its top edge on screen row 2.
 */
#include "ScreenText.h"
#include "TScriptedBackend.h"

#include "textwin/TApplication.h"
#include "textwin/TTerminal.h"

#include <gtest/gtest.h>

using namespace textwin;

namespace {

class TTestApp : public TApplication {
public:
    // Init is called from this constructor and not left to the base class: while a base
    // constructor runs, virtual calls do not yet reach the overrides here, so InitStatusLine would
    // be missed.
    explicit TTestApp(TBackend& backend) : TApplication(backend) { Init(); }

protected:
    // The tildes enclose the key's name and are not drawn, so the row reads " F5 Zoom  Alt-X
    // Exit". Each entry ties one command to both its key and a click on its text.
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override {
        return std::make_unique<TStatusLine>(
            bounds, std::vector<TStatusItem>{{"~F5~ Zoom", TKey::F5, TCommand::Zoom},
                                             {"~Alt-X~ Exit", TKey::AltX, TCommand::Quit}});
    }
};

// An 80 by 25 screen with one window at (10,1)-(70,18) on the desktop holding 100 lines.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        auto window = std::make_unique<TWindow>(TRect(10, 1, 70, 18), "TITLE", 0);
        TScrollBar* h = window->StandardScrollBar(TScrollBar::TOrientation::Horizontal);
        TScrollBar* v = window->StandardScrollBar(TScrollBar::TOrientation::Vertical);
        m_hbar = h;
        m_vbar = v;
        // The scroll bars come first because the terminal is given pointers to them. Insert takes
        // over the unique_ptr, so the fixture keeps plain pointers that are good only while the
        // window exists.
        m_terminal = window->Insert(std::make_unique<TTerminal>(h, v, 20000));
        m_window = app.Desktop().Insert(std::move(window));
        for (int i = 0; i < 100; ++i)
            m_terminal->Write("line " + std::to_string(i) +
                              std::string(static_cast<std::size_t>(2 * i), '.') + "\n");
        // The scrolling tests count from offset (0, 0).
        m_terminal->ScrollTo(0, 0);
    }

    void Mouse(TMouseAction action, int x, int y) {
        app.HandleEvent(TEvent::Mouse(action, {x, y}));
    }
    void Key(TKey key) { app.HandleEvent(TEvent::Key(key)); }
    std::string Screen() {
        TCellGrid grid;
        app.Draw(grid);
        return grid.ToString();
    }

    TScriptedBackend backend;
    TTestApp app{backend};
    TWindow* m_window = nullptr;
    TTerminal* m_terminal = nullptr;
    TScrollBar* m_hbar = nullptr;
    TScrollBar* m_vbar = nullptr;
};

} // namespace

TEST_F(WindowTest, ScreenHasMenuBarDesktopFrameAndStatusLine) {
    const std::string screen = Screen();
    EXPECT_EQ(Row(screen, 0), std::string(80, ' '));
    std::string pattern;
    for (int i = 0; i < 80; ++i)
        pattern += "\u2591";
    // The window starts one row down on the desktop, so screen row 1 shows the background pattern
    // over its full width.
    EXPECT_EQ(Row(screen, 1), pattern);
    EXPECT_EQ(Row(screen, 24).substr(0, 19), " F5 Zoom  Alt-X Exi");
    const TFrameOnScreen frame = FindFrame(screen);
    EXPECT_EQ(frame.x, 10);
    EXPECT_EQ(frame.y, 2);
    EXPECT_EQ(frame.width, 60);
    EXPECT_EQ(frame.height, 17);
    EXPECT_NE(Row(screen, 2).find(" TITLE "), std::string::npos);
    EXPECT_NE(Row(screen, 4).find("line 1."), std::string::npos);
}

TEST_F(WindowTest, ScrollBarKeysMoveTheText) {
    struct Step {
        TKey key;
        TPoint delta;
    };
    // Interior 58 by 15: the vertical page is 14 lines, the horizontal one 57 columns.
    const Step steps[] = {{TKey::Down, {0, 1}},
                          {TKey::PageDown, {0, 15}},
                          {TKey::Up, {0, 14}},
                          {TKey::PageUp, {0, 0}},
                          {TKey::CtrlPageDown, {0, 86}},
                          {TKey::Down, {0, 86}},
                          {TKey::CtrlPageUp, {0, 0}},
                          {TKey::Right, {1, 0}},
                          {TKey::CtrlRight, {58, 0}},
                          {TKey::End, {m_terminal->Limit().x - 58, 0}},
                          {TKey::Left, {m_terminal->Limit().x - 59, 0}},
                          {TKey::Home, {0, 0}},
                          {TKey::CtrlLeft, {0, 0}}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(m_terminal->Delta(), step.delta) << "after key " << static_cast<int>(step.key);
    }
    EXPECT_EQ(m_terminal->Limit().y, 101); // 100 lines and the empty one after the last line feed
}

TEST_F(WindowTest, ScrollBarMouseArrowsTrackAndThumb) {
    // The vertical bar is column 69, rows 3..17 of the screen: arrows at both ends.
    Mouse(TMouseAction::Press, 69, 17);
    Mouse(TMouseAction::Release, 69, 17);
    EXPECT_EQ(m_terminal->Delta().y, 1);
    Mouse(TMouseAction::Press, 69, 3);
    Mouse(TMouseAction::Release, 69, 3);
    EXPECT_EQ(m_terminal->Delta().y, 0);
    Mouse(TMouseAction::Press, 69, 12); // on the track below the thumb: a page down
    Mouse(TMouseAction::Release, 69, 12);
    EXPECT_EQ(m_terminal->Delta().y, 14);
    // Dragging the thumb to the bottom of the track scrolls to the end.
    const int thumbRow = 3 + m_vbar->ThumbPosition();
    // The thumb's row depends on the scroll offset, so it is asked for just before the press. A
    // press elsewhere on the track would scroll by a page instead of taking hold of the thumb.
    Mouse(TMouseAction::Press, 69, thumbRow);
    // Row 16 is the last row of the track, as row 17 holds the arrow.
    Mouse(TMouseAction::Drag, 69, 16);
    Mouse(TMouseAction::Release, 69, 16);
    EXPECT_EQ(m_terminal->Delta().y, m_vbar->Maximum());
    // The wheel over the text scrolls three lines.
    Mouse(TMouseAction::WheelUp, 30, 8);
    EXPECT_EQ(m_terminal->Delta().y, m_vbar->Maximum() - 3);
    // The horizontal bar's right arrow, on the bottom edge.
    Mouse(TMouseAction::Press, 67, 18);
    Mouse(TMouseAction::Release, 67, 18);
    EXPECT_EQ(m_terminal->Delta().x, 1);
}

TEST_F(WindowTest, DraggingTheTopEdgeMovesTheWindow) {
    Mouse(TMouseAction::Press, 30, 2);
    Mouse(TMouseAction::Drag, 33, 4);
    // FindFrame looks for double-line corners, so during the move the single-line corner is
    // searched for directly.
    EXPECT_NE(Screen().find("\u250C"), std::string::npos) << "a single frame while moving";
    Mouse(TMouseAction::Drag, 35, 5);
    Mouse(TMouseAction::Release, 35, 5);
    // From press to release the mouse goes 5 columns right and 3 rows down, and both corners move
    // by that much. The drag event in between does not add to it.
    EXPECT_EQ(m_window->Bounds(), TRect(15, 4, 75, 21));
    const TFrameOnScreen frame = FindFrame(Screen());
    EXPECT_EQ(frame.x, 15);
    EXPECT_EQ(frame.y, 5);
    // The top edge cannot leave the desktop.
    Mouse(TMouseAction::Press, 30, 5);
    // Five rows up from desktop row 4 would be row -1, so the window has to stop at 0.
    Mouse(TMouseAction::Drag, 30, 0);
    Mouse(TMouseAction::Release, 30, 0);
    EXPECT_EQ(m_window->Bounds().a.y, 0);
}

TEST_F(WindowTest, DraggingTheLowerRightCornerResizesDownToTheMinimum) {
    Mouse(TMouseAction::Press, 69, 18);
    Mouse(TMouseAction::Drag, 50, 12);
    Mouse(TMouseAction::Release, 50, 12);
    // The corner lands on screen cell (50, 12), which is desktop row 11. The right and bottom
    // bounds lie one past the last cell, hence 51 and 12.
    EXPECT_EQ(m_window->Bounds(), TRect(10, 1, 51, 12));
    // The terminal's bounds count from the window's own corner: a window of 41 by 11 less its
    // frame leaves 39 by 9.
    EXPECT_EQ(m_terminal->Bounds(), TRect(1, 1, 40, 10));
    Mouse(TMouseAction::Press, 50, 12);
    Mouse(TMouseAction::Drag, 0, 0);
    Mouse(TMouseAction::Release, 0, 0);
    EXPECT_EQ(m_window->Bounds().Size(), TWindow::kMinimumSize);
    const TFrameOnScreen frame = FindFrame(Screen());
    EXPECT_EQ(frame.width, 16);
    EXPECT_EQ(frame.height, 6);
}

TEST_F(WindowTest, F5AndTheZoomIconToggleBetweenDesktopAndPreviousBounds) {
    Key(TKey::F5);
    // The desktop is the 25 screen rows less the menu bar and the status line.
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 80, 23));
    TFrameOnScreen frame = FindFrame(Screen());
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 1);
    EXPECT_EQ(frame.width, 80);
    EXPECT_EQ(frame.height, 23);
    Key(TKey::F5);
    EXPECT_EQ(m_window->Bounds(), TRect(10, 1, 70, 18));
    Mouse(TMouseAction::Press, 66, 2); // the zoom icon "[↑]" at columns 65..67
    // The press alone zooms, with no release needed.
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 80, 23));
    // The top edge is now on screen row 1, and the icon has changed to the double arrow.
    EXPECT_NE(Row(Screen(), 1).find("[\u2195]"), std::string::npos);
}

TEST_F(WindowTest, CloseIconLeavesAnEmptyDesktopUntilAltX) {
    Mouse(TMouseAction::Press, 13, 2);
    // The desktop no longer holds the window, so from here on the test asks only the app and not
    // the fixture's pointers.
    EXPECT_EQ(app.Desktop().WindowCount(), 0u);
    // FindFrame gives -1 when the screen has no frame.
    EXPECT_EQ(FindFrame(Screen()).x, -1);
    Key(TKey::F5); // nothing to zoom
    Key(TKey::Down);
    EXPECT_FALSE(app.QuitRequested());
    Key(TKey::AltX);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(WindowTest, ClickingAStatusEntryRunsItsCommand) {
    // Column 3 is inside "F5 Zoom", which covers columns 1 to 7, and column 12 is inside "Alt-X
    // Exit", which starts at column 10.
    Mouse(TMouseAction::Press, 3, 24);
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 80, 23));
    Mouse(TMouseAction::Press, 12, 24);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(WindowTest, ScreenResizeRelaysZoomedAndKeepsNormalWindowOnScreen) {
    app.HandleEvent(TEvent::Resize({65, 20}));
    EXPECT_EQ(app.Desktop().Size(), TPoint(65, 18));
    // The right edge at 70 is 5 columns past the new width of 65, so the window moves left by 5
    // and keeps its size. Its bottom at 18 still fits.
    EXPECT_EQ(m_window->Bounds(), TRect(5, 1, 65, 18)) << "moved back onto the smaller desktop";
    EXPECT_NE(Row(Screen(), 19).find("F5 Zoom"), std::string::npos);
    app.HandleEvent(TEvent::Resize({100, 30}));
    EXPECT_EQ(m_window->Bounds(), TRect(5, 1, 65, 18))
        << "a normal window stays where it is when there is room";

    Key(TKey::F5);
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 100, 28));
    app.HandleEvent(TEvent::Resize({90, 20}));
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 90, 18)) << "a zoomed window fills the new desktop";
    // The bounds from before the zoom must outlast the resize that came while the window was
    // zoomed.
    Key(TKey::F5);
    EXPECT_EQ(m_window->Bounds(), TRect(5, 1, 65, 18));

    app.HandleEvent(TEvent::Resize({30, 8}));
    // The window of 60 by 17 cannot fit by moving alone, so it takes the size of the desktop, 8
    // rows less 2.
    EXPECT_EQ(m_window->Bounds(), TRect(0, 0, 30, 6)) << "shrunk to the desktop when it is smaller";
    EXPECT_NO_FATAL_FAILURE(Screen());
    // A single row cannot hold both the menu bar and the status line. Only getting through the
    // drawing is checked here.
    app.HandleEvent(TEvent::Resize({1, 1}));
    EXPECT_NO_FATAL_FAILURE(Screen());
}

TEST_F(WindowTest, RunEndsAtAltXOrAtTheEndOfInput) {
    backend.PushKey(TKey::Down);
    backend.PushKey(TKey::AltX);
    // If Run went on reading after Alt-X, this key would make the offset 2 instead of 1.
    backend.PushKey(TKey::Down);
    app.Run();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(m_terminal->Delta().y, 1) << "the key after Alt-X is not read";
    EXPECT_EQ(backend.Shown().size(), 2u);
}
