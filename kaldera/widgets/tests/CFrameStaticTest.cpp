#include "CFrameStatic.h"

#include "CDialog.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kTemplateId = 9102;

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}
const QRgb kBlack = Rgb(0, 0, 0);
const QRgb kWhite = Rgb(255, 255, 255);
const QRgb kGray = Rgb(128, 128, 128);
const QRgb kLight = Rgb(192, 192, 192);

// A dialog holding one customstatic control per frame style, each 60 x 20 pixels at
// device pixel ratio 1; the test paints each control into an image.
class FrameStaticFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DialogTemplate dialog{
            kTemplateId, "Frames", {0, 0, 200, 200}, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8,
            0,           {}};
        int id = 200;
        for (unsigned style : {0x02u, 0x04u, 0x40u, 0x80u, 0x10u, 0x12u, 0x22u, 0x03u}) {
            dialog.controls.push_back(Custom("customstatic", "", id++, 0, 0, 10, 10, style));
        }
        RegisterDialogTemplate(dialog);
    }
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(kTemplateId)); }

    // The control of the style's id, resized to 60 x 20 pixels, with text.
    CFrameStatic* Control(int id, const std::string& text = {}) {
        auto* control = static_cast<CFrameStatic*>(m_dialog.GetDlgItem(id));
        control->MoveWindow(0, 0, 60, 20);
        control->SetText(text);
        return control;
    }
    QImage Render(CFrameStatic* control) {
        QWidget* widget = control->GetSafeHwnd();
        QImage image(widget->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        widget->render(&image);
        return image;
    }

    CDialog m_dialog{kTemplateId};
};

TEST_F(FrameStaticFixture, TemplateStyleBecomesTheFrameStyle) {
    EXPECT_EQ(static_cast<CFrameStatic*>(m_dialog.GetDlgItem(200))->GetFrameStyle(), 0x02u);
    EXPECT_EQ(static_cast<CFrameStatic*>(m_dialog.GetDlgItem(206))->GetFrameStyle(), 0x22u);
}

TEST_F(FrameStaticFixture, RaisedFrame) {
    const QImage image = Render(Control(200));
    EXPECT_EQ(image.pixel(0, 0), kBlack); // outline
    EXPECT_EQ(image.pixel(0, 10), kBlack);
    EXPECT_EQ(image.pixel(30, 0), kBlack);
    EXPECT_EQ(image.pixel(1, 10), kWhite); // light edges at left and top
    EXPECT_EQ(image.pixel(30, 1), kWhite);
    EXPECT_EQ(image.pixel(30, 10), kLight); // fill
    EXPECT_EQ(image.pixel(58, 10), kGray);  // the 2-pixel shadow right and bottom
    EXPECT_EQ(image.pixel(30, 18), kGray);
}

TEST_F(FrameStaticFixture, SunkenFrame) {
    const QImage image = Render(Control(201));
    EXPECT_EQ(image.pixel(0, 10), kBlack);
    EXPECT_EQ(image.pixel(1, 10), kGray);
    EXPECT_EQ(image.pixel(30, 1), kGray);
    EXPECT_EQ(image.pixel(59, 10), kWhite); // the light edge lies on the outline's column
    EXPECT_EQ(image.pixel(30, 19), kWhite);
    EXPECT_EQ(image.pixel(30, 10), kLight);
}

TEST_F(FrameStaticFixture, InsetFrameHasASunkenFrameInside) {
    const QImage image = Render(Control(202));
    EXPECT_EQ(image.pixel(0, 10), kLight); // no outline without bits 0x01 - 0x04
    EXPECT_EQ(image.pixel(1, 10), kWhite);
    EXPECT_EQ(image.pixel(6, 10), kGray); // inner frame at (5, 2) - (55, 17)
    EXPECT_EQ(image.pixel(30, 3), kGray);
    EXPECT_EQ(image.pixel(54, 10), kWhite);
    EXPECT_EQ(image.pixel(30, 16), kWhite);
    EXPECT_EQ(image.pixel(30, 10), kLight);
}

TEST_F(FrameStaticFixture, EtchedFrame) {
    const QImage image = Render(Control(203));
    EXPECT_EQ(image.pixel(0, 10), kWhite);
    EXPECT_EQ(image.pixel(1, 10), kBlack);
    EXPECT_EQ(image.pixel(58, 10), kWhite);
    EXPECT_EQ(image.pixel(59, 10), kBlack);
    EXPECT_EQ(image.pixel(30, 0), kWhite);
    EXPECT_EQ(image.pixel(30, 19), kBlack);
    EXPECT_EQ(image.pixel(30, 10), kLight);
}

TEST_F(FrameStaticFixture, FramesStaySharpAtDevicePixelRatioTwo) {
    for (int id : {200, 201, 202, 203}) {
        QWidget* widget = Control(id)->GetSafeHwnd();
        QImage image(widget->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::magenta);
        widget->render(&image);
        // Only the four colours of the frames: no blended edge pixels, nothing left unpainted.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_TRUE(p == kBlack || p == kWhite || p == kGray || p == kLight)
                    << "control " << id << " at " << x << "," << y << " " << std::hex << p;
            }
        }
    }
}

TEST_F(FrameStaticFixture, NoFrameNoOutline) {
    const QImage image = Render(Control(204));
    for (QPoint p : {QPoint(0, 0), QPoint(59, 19), QPoint(1, 10), QPoint(30, 10)}) {
        EXPECT_EQ(image.pixel(p), kLight);
    }
}

// The columns holding dark text pixels, from left to right.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (qGray(image.pixel(x, y)) < 80) {
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
    }
    return {first, last};
}

TEST_F(FrameStaticFixture, PlainTextIsPlacedByStyle) {
    const auto centred = InkColumns(Render(Control(205, "II")));
    ASSERT_GE(centred.first, 0);
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 30.0, 3.0);
    const auto right = InkColumns(Render(Control(206, "II")));
    ASSERT_GE(right.first, 0);
    EXPECT_NEAR(right.second, 60 - 10 - 1, 3); // 10-pixel margin on the right
    const auto left = InkColumns(Render(Control(200, "II")));
    ASSERT_GE(left.first, 0);
    EXPECT_NEAR(left.first, 1 + 10, 3);
}

TEST_F(FrameStaticFixture, CustomColoursSurviveRepainting) {
    CFrameStatic* control = Control(205);
    control->SetColors(RGB(255, 255, 255), RGB(255, 0, 0));
    EXPECT_EQ(Render(control).pixel(30, 10), kWhite);
    EXPECT_EQ(Render(control).pixel(30, 10), kWhite);
}

TEST_F(FrameStaticFixture, ExposesItsTextAndAnnouncesChanges) {
    CFrameStatic* control = Control(205, "Result: 4");
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(control->GetSafeHwnd());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::StaticText);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Result: 4");
    control->SetText("Result: 5");
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Result: 5");
    EXPECT_EQ(control->GetText(), "Result: 5");
}

TEST_F(FrameStaticFixture, RunTimeControlTakesTheGivenStyle) {
    CFrameStatic created;
    ASSERT_TRUE(created.CreateStatic("Row 1", 0x14, CRect{0, 0, 60, 20}, &m_dialog, 300));
    EXPECT_EQ(created.GetFrameStyle(), 0x14u);
    EXPECT_EQ(created.GetText(), "Row 1");
    EXPECT_EQ(m_dialog.GetDlgItem(300)->GetSafeHwnd(), created.GetSafeHwnd());
    const QImage image = Render(&created);
    EXPECT_EQ(image.pixel(1, 10), kGray); // sunken
}

} // namespace
