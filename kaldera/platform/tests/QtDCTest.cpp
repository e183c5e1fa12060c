#include "CQtDC.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
} // namespace

TEST(QtDC, LineToLeavesOutItsEndPoint) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CQtDC dc(image);
        dc.MoveTo(2, 2);
        dc.LineTo(10, 2);
    }
    EXPECT_TRUE(IsBlack(image, 2, 2));
    EXPECT_TRUE(IsBlack(image, 9, 2));
    EXPECT_FALSE(IsBlack(image, 10, 2));
}
