#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace {

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";

bool IsFixedFace(const std::string& face) {
    std::string lower(face);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "courier" || lower == "courier new" || lower == "fixedsys" ||
           lower == "terminal" || lower == "system fixed";
}

QFont BaseFont(const std::string& face) {
    QFont font(QString::fromLatin1(IsFixedFace(face) ? kMono : kSans));
    font.setStyleHint(IsFixedFace(face) ? QFont::TypeWriter : QFont::SansSerif);
    // Design metrics, the same on every machine whatever its hinting settings.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Cell height (ascent + descent) of the face per pixel of em size.
double CellPerEm(const QFont& base) {
    QFont probe(base);
    probe.setPixelSize(200);
    return QFontMetricsF(probe).height() / 200.0;
}

} // namespace

bool LoadProgramFonts() {
    static int loaded = -1;
    if (loaded >= 0) {
        return loaded == 1;
    }
    bool ok = true;
    // The faces the program draws with; fixed-pitch requests are left to the system's
    // DejaVu Sans Mono, so that start-up reads only these two files.
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path = QStringLiteral(KALDERA_FONT_DIR "/") + QString::fromLatin1(file);
        ok = QFontDatabase::addApplicationFont(path) >= 0 && ok;
    }
    loaded = ok ? 1 : 0;
    return ok;
}

const char* ProgramFontFamily() {
    return kSans;
}

QFont MakeQFont(const CFont& request, int deviceHeight, int deviceWidth,
                const QPaintDevice* device) {
    QFont font = BaseFont(request.face);
    int pixels = 0;
    if (deviceHeight > 0) {
        pixels = static_cast<int>(std::lround(deviceHeight / CellPerEm(font)));
    } else if (deviceHeight < 0) {
        pixels = -deviceHeight;
    } else {
        pixels = 11; // the old system's default height for 0
    }
    font.setPixelSize(std::max(1, pixels));
    const int weight = request.weight <= 0 ? FW_NORMAL : std::clamp(request.weight, 100, 900);
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (deviceWidth > 0) {
        const int natural = device ? QFontMetrics(font, device).averageCharWidth()
                                   : QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * deviceWidth / natural)), 1, 4000));
        }
    }
    return font;
}

QFont DialogFont(const char* face, int pointSize) {
    QFont font = BaseFont(face ? face : "MS Sans Serif");
    // Dialog fonts in pixels at 96 dots per inch; high-density screens scale the whole window.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    return font;
}
