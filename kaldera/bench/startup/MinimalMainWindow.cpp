// The yardstick for kaldera's start-up: the smallest Qt Widgets program that shows an empty
// main window. Like kaldera under KALDERA_EXIT_WHEN_SHOWN, it ends once its window has been
// painted for the first time: the exit is posted from the paint and runs when that paint pass
// (with the hand-over to the screen) has finished, so that timing the whole process measures
// start-up by the same rule for both programs.
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>

#include <cstdlib>

namespace {

class CMinimalWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (!m_painted && std::getenv("KALDERA_EXIT_WHEN_SHOWN")) {
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        m_painted = true;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CMinimalWindow window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
