#pragma once

#include <QMainWindow>

class QLabel;

// The Qt window of a CFrameWnd: hands Close to the frame and shows status tips (the prompts of
// menu items and toolbar buttons) in the frame's message pane.
class CFrameWidget : public QMainWindow {
public:
    CFrameWidget();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
