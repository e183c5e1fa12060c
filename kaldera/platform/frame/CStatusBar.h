#pragma once

#include "CWnd.h"
#include "FrameIds.h"

#include <string>
#include <string_view>
#include <vector>

class CFrameWnd;
class QLabel;
class QWidget;

// A status bar at the bottom of a frame: the message pane (ID_SEPARATOR) and indicator panes
// (ID_INDICATOR_CAPS, _NUM, _SCRL show their strings "CAP", "NUM", "SCRL" while the lock is
// on; a screen reader hears them as "Caps Lock", "Num Lock", "Scroll Lock", on or off). The
// message pane shows the idle text, or the prompt of the highlighted menu item.
class CStatusBar : public CWnd {
public:
    bool Create(CFrameWnd* parent, int id = AFX_IDW_STATUS_BAR);
    bool SetIndicators(const int* ids, int count);
    void SetPaneText(int index, std::string_view text);
    std::string GetPaneText(int index) const;
    // The pane's last change is no news to a screen reader (the idle prompt coming back).
    void KeepPaneChangeUntold(int index);
    int GetPaneCount() const { return static_cast<int>(m_ids.size()); }
    // Re-reads the lock keys (the frame calls it on key presses).
    void UpdateIndicators();

private:
    std::vector<int> m_ids;
};

// Pane index of the status bar widget bar (0, the message pane; then the indicators), or
// nullptr when it has none.
QLabel* StatusBarPane(QWidget* bar, int index);

// Tells the status bar that a lock key (ID_INDICATOR_CAPS, _NUM or _SCRL) was pressed; the
// indicators follow these presses because the window system reports no lock state.
void NoteLockKey(int indicatorId);
