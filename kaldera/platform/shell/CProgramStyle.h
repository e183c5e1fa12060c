#pragma once

#include <QProxyStyle>

// The program's style: Fusion, with every widget on a palette shared by the widgets of its
// colours (SharedPalettes.h), and the bevel of a main window's toolbar painted in strips.
// Fusion paints that bevel with lines and a gradient across the whole window; Qt's raster
// engine spreads long runs of pixels over a pool of threads that it starts on first use
// (several milliseconds of the first paint, for a few hundred pixels of work). Strips of
// kStripWidth pixels give the same pixels and stay on the painting thread.
class CProgramStyle : public QProxyStyle {
public:
    static constexpr int kStripWidth = 64;

    explicit CProgramStyle(QStyle* base);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
