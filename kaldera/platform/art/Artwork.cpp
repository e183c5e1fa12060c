// The program's artwork, drawn in code so that it is sharp at every device pixel ratio:
// the toolbar strip, the picture buttons and the icons.
#include "BitmapRegistry.h"
#include "Fonts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kHighlight(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

QFont ArtFont(double pixels, int weight = QFont::Bold) {
    QFont font(QString::fromLatin1(ProgramFontFamily()));
    font.setPixelSize(1); // replaced below; pixel sizes must be whole
    font.setPointSizeF(pixels * 72.0 / 96.0);
    // Setting a pixel size replaces the point size, so this is the size that counts. Halves round
    // up: 12.5 becomes 13 and 10.5 becomes 11.
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// ---- picture buttons -----------------------------------------------------------------------

// A 63 x 39 button face with its caption: raised when up, sunken and shifted when pressed.
void PaintButton(QPainter& p, const QString& caption, bool pressed, const QColor& ink) {
    const QRectF face(0, 0, 63, 39);
    // Without antialiasing the outline and bevel stay hard-edged; it is switched on again below
    // for the caption.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(face, pressed ? QColor(176, 176, 176) : kFace);
    // Outer black outline, then the bevel.
    p.setPen(QPen(Qt::black, 1));
    // A pen is centred on its path, so the half-pixel offset and the size 62 x 38 put this 1 wide
    // line into the outermost pixels of the 63 x 39 face.
    p.drawRect(QRectF(0.5, 0.5, 62, 38));
    const QColor topLeft = pressed ? kDarkShadow : kHighlight;
    // When pressed this is the colour of the face itself, so the lower right bevel disappears and
    // only the dark upper left edge remains.
    const QColor bottomRight = pressed ? QColor(176, 176, 176) : kShadow;
    p.setPen(QPen(topLeft, 2));
    // The 2 wide pen centred on 2 covers 1 to 3, directly inside the outline.
    p.drawLine(QPointF(2, 2), QPointF(60, 2));
    p.drawLine(QPointF(2, 2), QPointF(2, 36));
    p.setPen(QPen(bottomRight, 2));
    // Covers 35 to 37 from the top, which leaves row 37 for the dark line of a raised button and
    // row 38 for the outline.
    p.drawLine(QPointF(3, 36), QPointF(60, 36));
    p.drawLine(QPointF(60, 3), QPointF(60, 36));
    if (!pressed) {
        p.setPen(QPen(kDarkShadow, 1));
        p.drawLine(QPointF(1.5, 37.5), QPointF(61.5, 37.5));
        p.drawLine(QPointF(61.5, 1.5), QPointF(61.5, 37.5));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // Captions of six letters, such as "Cancel" and "Matrix", take the smaller font to fit the 55
    // wide text box; "Clear" with five still gets the larger one.
    QFont font = ArtFont(caption.size() > 5 ? 10.5 : 12.5);
    p.setFont(font);
    QRectF textRect = face.adjusted(4, 4, -4, -4);
    if (pressed) {
        textRect.translate(2, 2);
    }
    p.setPen(ink);
    p.drawText(textRect, Qt::AlignCenter, caption);
}

// Registers two pictures for one button: "OK" gives "OKU" (up) and "OKD" (pressed). The painters
// run later, when a picture is asked for, so they capture the text and the ink by value and not by
// reference to this call's arguments.
void RegisterButton(const char* name, const char* caption, const QColor& ink) {
    const QString text = QString::fromLatin1(caption);
    RegisterBitmap(std::string(name) + "U", 63, 39,
                   [text, ink](QPainter& p) { PaintButton(p, text, false, ink); });
    RegisterBitmap(std::string(name) + "D", 63, 39,
                   [text, ink](QPainter& p) { PaintButton(p, text, true, ink); });
}

// The tall integral sign of the integration tools (14 x 100).
void PaintIntegral(QPainter& p) {
    p.fillRect(QRectF(0, 0, 14, 100), kFace);
    QPainterPath path;
    // A hook at the top, an almost upright stem and a hook at the bottom. The ends are inset
    // because the round caps add 1.1 to each: the path starts at x 12.5 and its ink reaches 13.6
    // of 14.
    path.moveTo(12.5, 6);
    path.cubicTo(10.5, 1.5, 7.5, 3, 7.2, 12);
    path.lineTo(6.8, 88);
    path.cubicTo(6.5, 97, 3.5, 98.5, 1.5, 94);
    QPen pen(Qt::black, 2.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// ---- toolbar -------------------------------------------------------------------------------

using Glyph = void (*)(QPainter&);

// Round caps lengthen a line by half its width at both ends, so the glyphs keep their end points
// inside the 16 x 15 cell.
QPen Ink(const QColor& c, double width = 1.3) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Axes(QPainter& p) {
    // Width 1 on half coordinates fills whole pixels: the line at y 12.5 covers 12 to 13 and is
    // not smeared over two rows when antialiased.
    p.setPen(Ink(kShadow, 1.0));
    p.drawLine(QPointF(1.5, 12.5), QPointF(14.5, 12.5));
    p.drawLine(QPointF(2.5, 1.5), QPointF(2.5, 13.5));
}

void ChainRule(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(kNavy, 1.6));
    p.drawRoundedRect(QRectF(1.5, 4.5, 8, 6), 3, 3);
    // Drawn second, so the maroon link lies over the navy one where they overlap, from x 6.5 to
    // 9.5.
    p.setPen(Ink(kMaroon, 1.6));
    p.drawRoundedRect(QRectF(6.5, 4.5, 8, 6), 3, 3);
}

// The open curve only. Simpson uses it twice: extended down to y 12 and closed for the shaded
// area, then as it is for the outline, so that no line runs along the sides and the bottom.
QPainterPath Hump() {
    QPainterPath path;
    path.moveTo(2.5, 9);
    path.cubicTo(5, 2, 10, 2, 14.5, 6);
    return path;
}

void Trapezoid(QPainter& p) {
    Axes(p);
    p.setPen(Ink(kNavy, 1.0));
    // Translucent, so what lies under the shapes shows through.
    p.setBrush(QColor(0, 128, 128, 110));
    const double xs[] = {3.5, 7.0, 10.5, 14.0};
    const double ys[] = {8.5, 4.6, 4.2, 6.0};
    // Four points make three strips, and neighbours share an edge: strip 0 has the corners (3.5,
    // 12), (3.5, 8.5), (7, 4.6) and (7, 12). The loop ends at 2 because it reads i + 1.
    for (int i = 0; i < 3; ++i) {
        const QPointF quad[] = {
            {xs[i], 12}, {xs[i], ys[i]}, {xs[i + 1], ys[i + 1]}, {xs[i + 1], 12}};
        p.drawPolygon(quad, 4);
    }
}

void Simpson(QPainter& p) {
    Axes(p);
    QPainterPath area = Hump();
    area.lineTo(14.5, 12);
    area.lineTo(2.5, 12);
    area.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 0, 0, 90));
    p.drawPath(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(kMaroon, 1.4));
    p.drawPath(Hump());
}

void Brackets(QPainter& p) {
    p.setPen(Ink(Qt::black, 1.1));
    p.drawPolyline(QPolygonF({{3.5, 1.5}, {1.5, 1.5}, {1.5, 13.5}, {3.5, 13.5}}));
    p.drawPolyline(QPolygonF({{12.5, 1.5}, {14.5, 1.5}, {14.5, 13.5}, {12.5, 13.5}}));
}

void Gaussian(QPainter& p) {
    Brackets(p);
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Large navy dots on and above the diagonal, small grey ones below it: the triangular
            // form that elimination leads to. The centres run from (4.8, 4) to (11.2, 11), inside
            // the brackets.
            p.setBrush(c >= r ? kNavy : QColor(160, 160, 160));
            const double size = c >= r ? 2.6 : 1.4;
            p.drawEllipse(QPointF(4.8 + c * 3.2, 4.0 + r * 3.5), size / 2, size / 2);
        }
    }
}

void MatrixInverse(QPainter& p) {
    p.setPen(kNavy);
    p.setFont(ArtFont(11));
    p.drawText(QRectF(0, 1, 10, 14), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(kMaroon);
    p.setFont(ArtFont(7));
    // The box starts above the cell so that the exponent is centred at y 3.5, well above the
    // letter's centre at y 8.
    p.drawText(QRectF(8, -1, 8, 9), Qt::AlignCenter, QStringLiteral("-1"));
}

// Cramer's rule: a determinant |A| and x = .
void Cramer(QPainter& p) {
    p.setPen(Ink(Qt::black, 1.1));
    p.drawLine(QPointF(1.5, 2), QPointF(1.5, 13));
    p.drawLine(QPointF(8.5, 2), QPointF(8.5, 13));
    p.setPen(kNavy);
    p.setFont(ArtFont(8.5));
    p.drawText(QRectF(1, 1, 8, 13), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(kMaroon);
    p.setFont(ArtFont(7));
    p.drawText(QRectF(9, 4, 7, 10), Qt::AlignCenter, QStringLiteral("x"));
}

void Quadratic(QPainter& p) {
    Axes(p);
    QPainterPath path;
    path.moveTo(4, 2);
    // The control point lies below the cell, but the curve only goes halfway towards it: its
    // lowest point is (2 + 2 * 20 + 2) / 4 = 11, just above the axis at 12.5.
    path.quadTo(8.5, 20, 13.5, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(kNavy, 1.5));
    p.drawPath(path);
}

void Line(QPainter& p) {
    Axes(p);
    p.setPen(Ink(kGreen, 1.5));
    p.drawLine(QPointF(3.5, 11), QPointF(14, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kMaroon);
    // The centres are worked out to lie on the line: at x 6 it passes y 8.98 and at x 11.5 y 4.52.
    // Moving the line means moving the dots too.
    p.drawEllipse(QPointF(6, 9), 1.5, 1.5);
    p.drawEllipse(QPointF(11.5, 4.5), 1.5, 1.5);
}

void Trig(QPainter& p) {
    p.setPen(Ink(kShadow, 1.0));
    p.drawLine(QPointF(1, 7.5), QPointF(15, 7.5));
    QPainterPath wave;
    for (int i = 0; i <= 28; ++i) {
        const double x = 1 + i * 0.5;
        // One full period over the 14 units from x 1 to 15, in steps of 0.5. The sine is
        // subtracted because y grows downwards: i = 7 gives x 4.5 and the crest at y 2.5.
        const double y = 7.5 - 5 * std::sin((x - 1) * 2 * M_PI / 14);
        if (i == 0) {
            wave.moveTo(x, y);
        } else {
            wave.lineTo(x, y);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(kTeal, 1.5));
    p.drawPath(wave);
}

void UserFunction(QPainter& p) {
    p.setPen(kNavy);
    p.setFont(ArtFont(9, QFont::Bold));
    p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("f(x)"));
}

void ContextHelp(QPainter& p) {
    // The arrow with a question mark of the help mode.
    QPainterPath arrow;
    // Starts at the tip of the arrow and goes round its outline; closeSubpath draws the last edge
    // back to the tip.
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 11.5);
    arrow.lineTo(4, 9);
    arrow.lineTo(6, 13);
    arrow.lineTo(7.5, 12.2);
    arrow.lineTo(5.6, 8.4);
    arrow.lineTo(8.8, 8.4);
    arrow.closeSubpath();
    p.setPen(Ink(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.setPen(kNavy);
    p.setFont(ArtFont(10));
    p.drawText(QRectF(8, 1, 8, 13), Qt::AlignCenter, QStringLiteral("?"));
}

// The order is the image order of the strip: entry i is drawn at x = 16 * i, so inserting a glyph
// shifts the index of those after it.
const Glyph kToolbarGlyphs[] = {ChainRule, Trapezoid, Simpson, Gaussian,     MatrixInverse, Cramer,
                                Quadratic, Line,      Trig,    UserFunction, ContextHelp};
// Must equal the number of entries above: PaintToolbar indexes the table up to it, and it sets the
// registered width of the strip, 11 * 16 = 176.
constexpr int kToolbarImages = 11;

void PaintToolbar(QPainter& p) {
    for (int i = 0; i < kToolbarImages; ++i) {
        // Brings back the origin, clip, pen, brush and font after each glyph. Without it the
        // shifts would add up: image 2 would land at 16 + 32 = 48 instead of 32.
        p.save();
        p.translate(i * 16, 0);
        // Set after the shift, so it is in the glyph's own coordinates and keeps ink out of the
        // neighbouring images.
        p.setClipRect(QRectF(0, 0, 16, 15));
        kToolbarGlyphs[i](p);
        p.restore();
    }
}

// ---- icons ---------------------------------------------------------------------------------

// The program's icon: a graph card with a grid, axes and a parabola, and the letter K.
void PaintAppIcon(QPainter& p) {
    const QRectF card(1.5, 1.5, 29, 29);
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    p.setPen(QPen(QColor(190, 200, 220), 0.8));
    for (int i = 1; i < 5; ++i) {
        // 5.8 is a fifth of the card's width of 29, so four lines, at 7.3, 13.1, 18.9 and 24.7,
        // divide it into five equal parts.
        p.drawLine(QPointF(1.5 + i * 5.8, 3), QPointF(1.5 + i * 5.8, 29));
        p.drawLine(QPointF(3, 1.5 + i * 5.8), QPointF(29, 1.5 + i * 5.8));
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(4, 24), QPointF(28, 24));
    p.drawLine(QPointF(12, 4), QPointF(12, 28));
    QPainterPath curve;
    curve.moveTo(13.5, 4.5);
    // As with the toolbar's parabola, the control point lies outside the picture; the vertex is at
    // (4.5 + 80 + 4.5) / 4 = 22.25, above the axis at 24.
    curve.quadTo(20.5, 40, 27.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(kMaroon, 2.0));
    p.drawPath(curve);
    p.setPen(kNavy);
    p.setFont(ArtFont(11, QFont::Black));
    p.drawText(QRectF(2.5, 3, 9, 12), Qt::AlignCenter, QStringLiteral("K"));
}

} // namespace

// The pictures drawn ahead have to come last: they are accepted only for names and numbers already
// registered, and registering one of these again afterwards would drop them.
void RegisterStandardArtwork() {
    RegisterButton("OK", "OK", kGreen);
    RegisterButton("CANCEL", "Cancel", kMaroon);
    RegisterButton("HELP", "Help", kNavy);
    RegisterButton("PLOT", "Plot", kNavy);
    RegisterButton("MATRIX", "Matrix", kNavy);
    RegisterButton("CLEAR", "Clear", kMaroon);
    RegisterButton("STEP", "Step", kNavy);
    RegisterButton("RESULT", "Result", kNavy);
    RegisterBitmap("INTEGRALU", 14, 100, PaintIntegral);
    RegisterBitmap("2", 16 * kToolbarImages, 15, PaintToolbar);
    RegisterIcon(2, 32, PaintAppIcon);
    RegisterIcon(113, 32, PaintAppIcon);
    // The toolbar strip and the main window's icon are shown at start-up; the build draws them
    // ahead (their letters would each cost a font of their own size while the window is built).
    RegisterPrerenderedArtwork();
}
