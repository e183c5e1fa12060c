#include "Platform.h"

#include "Accessibility.h"
#include "BitmapRegistry.h"
#include "Fonts.h"
#include "PrintDialogs.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void InitPlatform() {
    static bool done = false;
    if (done || !qApp) {
        return;
    }
    done = true;
    LoadProgramFonts();
    // One style and one face everywhere, so that every machine shows the same layout.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setFont(DialogFont("MS Sans Serif", 8));
    InstallAccessibility();
    RegisterStandardArtwork();
    // Pixmaps and the printer must go while the application object still exists.
    qAddPostRoutine([] {
        ClearBitmapCache();
        ReleaseAppPrinter();
    });
}
