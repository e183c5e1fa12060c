#include "Platform.h"

#include "Accessibility.h"
#include "BitmapRegistry.h"
#include "CProgramStyle.h"
#include "Fonts.h"
#include "PrintDialogs.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTimer>

#include <clocale>

void InitPlatform() {
    static bool done = false;
    if (done || !qApp) {
        return;
    }
    done = true;
    // QApplication takes the C library's locale from the environment; the program's number
    // texts are read and written with the C library in the form "2.50" whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    LoadProgramFonts();
    // One style and one face everywhere, so that every machine shows the same layout.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new CProgramStyle(fusion));
    }
    QApplication::setFont(DialogFont("MS Sans Serif", 8));
    InstallAccessibility();
    InstallWindowActivation();
    RegisterStandardArtwork();
    // Pixmaps and the printer must go while the application object still exists.
    qAddPostRoutine([] {
        ClearBitmapCache();
        ReleaseAppPrinter();
    });
}

void PostToEventLoop(std::function<void()> action) {
    if (qApp && action) {
        QTimer::singleShot(0, qApp, std::move(action));
    }
}

void SetDesktopEntryName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}
