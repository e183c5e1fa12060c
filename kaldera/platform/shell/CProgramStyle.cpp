/*
 * Draws a wide toolbar by repeating the base style's drawing once per strip under a clip, and
 * passes everything else straight through.
 */
#include "CProgramStyle.h"

#include <QPainter>
#include <QStyleOption>

CProgramStyle::CProgramStyle(QStyle* base) : QProxyStyle(base) {}

void CProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element != CE_ToolBar || !option || !painter || option->rect.width() <= kStripWidth) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect all = option->rect;
    // A toolbar 150 pixels wide at x 0 takes strips at 0, 64 and 128. The option keeps the full
    // rectangle, so a gradient runs on across strips.
    for (int x = all.left(); x <= all.right(); x += kStripWidth) {
        painter->save();
        painter->setClipRect(QRect(x, all.top(), kStripWidth, all.height()), Qt::IntersectClip);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
}
