#include "SystemMetrics.h"

#include <QApplication>
#include <QStyle>

int GetSystemMetrics(int index) {
    if (index != SM_CXVSCROLL && index != SM_CYHSCROLL) {
        return 0;
    }
    const QStyle* style = QApplication::style();
    if (!style) {
        return 0;
    }
    // A scroll bar of a scrolling view takes its extent and, in styles that frame only the
    // contents, the spacing before it.
    const int spacing = style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents)
                            ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing)
                            : 0;
    return style->pixelMetric(QStyle::PM_ScrollBarExtent) + spacing;
}
