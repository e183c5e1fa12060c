/*
 * Keeps painter functions with their logical sizes, bitmaps by upper-case name and icons by
 * number, and turns them into pictures on demand. LoadBitmapPixmap looks first in the pixmap
 * cache, then for pixels drawn ahead for that ratio, and only then runs the painter. Registering a
 * bitmap or its pixels drawn ahead drops the cached pixmaps concerned. Icons do not use that
 * cache: LoadIconResource hands out an engine with its own copy of the entry, which builds its
 * pictures when first needed.
 */
#include "BitmapRegistry.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

// The pointers in prerendered are not owned, and copies of an entry share them, so the data must
// outlive them all.
struct Entry {
    int width = 0;
    int height = 0;
    BitmapPainter paint;
    // PNG data drawn ahead, by device pixel ratio in hundredths.
    std::map<int, std::pair<const unsigned char*, std::size_t>> prerendered;
};

Entry MakeEntry(int width, int height, BitmapPainter paint) {
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.paint = std::move(paint);
    return entry;
}

// Whole hundredths make the ratio usable as a map key: 1.25 and 1.2499999 both give 125.
int RatioKey(double dpr) {
    return static_cast<int>(std::lround(dpr * 100));
}

std::string Key(std::string_view name) {
    std::string key(name);
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

// Created on first use, so registration works at any point of the program's start, whatever the
// order of static initialisation.
std::map<std::string, Entry>& Bitmaps() {
    static std::map<std::string, Entry> bitmaps;
    return bitmaps;
}

std::map<std::pair<std::string, int>, QPixmap>& Cache() {
    static std::map<std::pair<std::string, int>, QPixmap> cache;
    return cache;
}

std::map<int, Entry>& Icons() {
    static std::map<int, Entry> icons;
    return icons;
}

QImage Paint(const Entry& entry, double dpr, bool opaque) {
    // Device pixels, rounded: 63 x 39 at ratio 1.5 becomes 95 x 59.
    QImage image(static_cast<int>(std::lround(entry.width * dpr)),
                 static_cast<int>(std::lround(entry.height * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter is opened, which then scales logical coordinates to device
    // pixels by itself.
    image.setDevicePixelRatio(dpr);
    // Bitmaps get the grey of a button face behind them; icons stay transparent.
    image.fill(opaque ? QColor(192, 192, 192) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    entry.paint(painter);
    painter.end();
    return image;
}

QPixmap Render(const Entry& entry, double dpr, bool opaque) {
    return QPixmap::fromImage(Paint(entry, dpr, opaque));
}

// The picture drawn ahead for this ratio, as Paint would draw it; null when there is none.
QImage Prerendered(const Entry& entry, double dpr) {
    const auto it = entry.prerendered.find(RatioKey(dpr));
    const int width = static_cast<int>(std::lround(entry.width * dpr));
    const int height = static_cast<int>(std::lround(entry.height * dpr));
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The image below wraps the bytes without copying, so a block of another length must not get
    // through. A 63 x 39 bitmap at ratio 2 needs 126 * 78 * 4 = 39312 bytes; otherwise the caller
    // paints instead.
    if (it == entry.prerendered.end() || it->second.second != bytes) {
        return {};
    }
    // Wraps the program's own read-only data; the pixmap made from it takes a copy.
    QImage image(it->second.first, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

void RegisterBitmap(std::string_view name, int width, int height, BitmapPainter paint) {
    const std::string key = Key(name);
    // Replaces the whole entry, including pixels drawn ahead for the earlier painter.
    Bitmaps()[key] = MakeEntry(width, height, std::move(paint));
    // The cache may hold the name at several ratios, and all of them are stale now. erase returns
    // the next position, so the loop advances only when it keeps an entry.
    for (auto it = Cache().begin(); it != Cache().end();) {
        it = it->first.first == key ? Cache().erase(it) : std::next(it);
    }
}

void RegisterBitmapPixels(std::string_view name, int width, int height,
                          const std::vector<COLORREF>& pixels) {
    // On a size mismatch nothing is registered, and an earlier bitmap of that name stays.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[static_cast<std::size_t>(y * width + x)];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    // The painter holds its own reference to the image, whose pixels Qt shares between copies, so
    // it stays valid after this call.
    RegisterBitmap(name, width, height, [image](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // pixel art stays crisp
        painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
    });
}

bool HasBitmap(std::string_view name) {
    return Bitmaps().count(Key(name)) != 0;
}

CSize GetBitmapSize(std::string_view name) {
    const auto it = Bitmaps().find(Key(name));
    return it == Bitmaps().end() ? CSize{} : CSize{it->second.width, it->second.height};
}

QPixmap LoadBitmapPixmap(std::string_view name, double devicePixelRatio) {
    const std::string key = Key(name);
    const auto it = Bitmaps().find(key);
    if (it == Bitmaps().end()) {
        return {};
    }
    // Clamped before the key is made, so requests out of range share an entry: 0.5 is served as 1
    // and 6 as 4.
    const double dpr = std::clamp(devicePixelRatio, 1.0, 4.0);
    const auto cacheKey = std::make_pair(key, RatioKey(dpr));
    // The lookup inserts a null pixmap for a new key, and null means "not rendered yet". The
    // reference stays valid because map elements do not move.
    auto& cached = Cache()[cacheKey];
    if (cached.isNull()) {
        const QImage ahead = Prerendered(it->second, dpr);
        cached = ahead.isNull() ? Render(it->second, dpr, true) : QPixmap::fromImage(ahead);
    }
    return cached;
}

void RegisterPrerenderedBitmap(std::string_view name, double devicePixelRatio,
                               const unsigned char* pixels, std::size_t size) {
    const std::string key = Key(name);
    const auto it = Bitmaps().find(key);
    if (it == Bitmaps().end() || !pixels || size == 0) {
        return;
    }
    const int ratio = RatioKey(devicePixelRatio);
    it->second.prerendered[ratio] = {pixels, size};
    // Only this ratio is dropped, so that the next load picks up the new pixels; pixmaps of other
    // ratios remain.
    Cache().erase(std::make_pair(key, ratio));
}

void RegisterPrerenderedIcon(int id, double devicePixelRatio, const unsigned char* pixels,
                             std::size_t size) {
    const auto it = Icons().find(id);
    // Reaches only icons loaded from now on, since engines handed out earlier work on their own
    // copy of the entry.
    if (it != Icons().end() && pixels && size != 0) {
        it->second.prerendered[RatioKey(devicePixelRatio)] = {pixels, size};
    }
}

QImage PaintIconImage(int id, double devicePixelRatio) {
    const auto it = Icons().find(id);
    if (it == Icons().end()) {
        return {};
    }
    return Paint(it->second, std::clamp(devicePixelRatio, 1.0, 4.0), false);
}

QImage PaintBitmapImage(std::string_view name, double devicePixelRatio) {
    const auto it = Bitmaps().find(Key(name));
    if (it == Bitmaps().end()) {
        return {};
    }
    // Same clamp and grey ground as in LoadBitmapPixmap, so pixels made from this image match what
    // it would render itself.
    return Paint(it->second, std::clamp(devicePixelRatio, 1.0, 4.0), true);
}

// The cache is a static and would outlive an application object local to main, while pixmaps need
// that object.
void ClearBitmapCache() {
    Cache().clear();
}

void RegisterIcon(int id, int size, BitmapPainter paint) {
    Icons()[id] = MakeEntry(size, size, std::move(paint));
}

bool HasIcon(int id) {
    return Icons().count(id) != 0;
}

namespace {

// Used both for the pictures and for the sizes announced before they exist, so the two agree.
constexpr double kIconRatios[] = {1.0, 2.0, 4.0};

// A painted icon, drawn for device pixel ratios 1, 2 and 4 only when a picture of it is first
// asked for: the main window's icon costs nothing at start-up where the platform never shows
// it. Everything is answered by the icon of those three pictures, as if it had been built at
// once.
class CPaintedIconEngine : public QIconEngine {
public:
    explicit CPaintedIconEngine(Entry entry) : m_entry(std::move(entry)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // QIcon::pixmap wants a logical size and a ratio: 64 at scale 2 is asked for as 32 at
        // ratio 2.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        // Answers from the entry while nothing is painted, since a mere question about sizes
        // should not start the drawing. A 32 icon reports 32, 64 and 128.
        if (m_icon) {
            return m_icon->availableSizes(mode, state);
        }
        QList<QSize> sizes;
        // addPixmap files the pictures under Normal and Off by default, so the other modes and
        // states have no sizes of their own.
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (double dpr : kIconRatios) {
                sizes.append(QSize(static_cast<int>(std::lround(m_entry.width * dpr)),
                                   static_cast<int>(std::lround(m_entry.height * dpr))));
            }
        }
        return sizes;
    }
    bool isNull() override { return false; }
    // The copy starts without pictures and builds its own when asked.
    QIconEngine* clone() const override { return new CPaintedIconEngine(m_entry); }

private:
    // The one place where the pictures are made, reached from painting and from the pixmap and
    // size requests. They carry their ratio, set in Paint or Prerendered.
    QIcon& Icon() {
        if (!m_icon) {
            m_icon.emplace();
            for (double dpr : kIconRatios) {
                const QImage ahead = Prerendered(m_entry, dpr);
                m_icon->addPixmap(ahead.isNull() ? Render(m_entry, dpr, false)
                                                 : QPixmap::fromImage(ahead));
            }
        }
        return *m_icon;
    }

    Entry m_entry;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon LoadIconResource(int id) {
    const auto it = Icons().find(id);
    if (it == Icons().end()) {
        return {};
    }
    // QIcon takes ownership of the engine. Each call makes a new one, so separately loaded icons
    // paint their pictures separately, while copies of one QIcon share them.
    return QIcon(new CPaintedIconEngine(it->second));
}
