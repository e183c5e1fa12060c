// The yardstick for kaldera's start-up: the smallest Qt Widgets program that shows an empty
// main window. Like kaldera under KALDERA_EXIT_WHEN_SHOWN, it ends at once when its window
// has been painted for the first time, so that timing the whole process measures start-up.
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>

#include <cstdlib>

namespace {

class CMinimalWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (std::getenv("KALDERA_EXIT_WHEN_SHOWN")) {
            std::_Exit(0);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CMinimalWindow window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
