/*
 * Tests the framed static control by painting it into images and reading single pixels, and by
 * asking Qt's accessibility interface what it exposes. The suite registers one dialog template
 * with a control per frame style, and every test creates its own dialog from it, so changed texts
 * and colours do not carry over. Control sizes a template control and sets its text, Render paints
 * it, and InkColumns finds where the text landed. The last tests create controls at run time on
 * the same dialog instead.
 */
#include "CFrameStatic.h"

#include "CDialog.h"
#include "FrameStyle.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        // Ids follow the order of the style list, and the tests rely on it: 200 raised, 201
        // sunken, 202 inset, 203 etched, 204 centred without a frame, 205 raised and centred, 206
        // raised and right-aligned, 207 raised with FS_MATHTEXT. Inserting a style anywhere but at
        // the end would shift the ids after it.
        int id = 200;
        for (unsigned style :
             {FS_RAISED, FS_SUNKEN, FS_INSET, FS_ETCHED, FS_CENTER, FS_RAISED | FS_CENTER,
              FS_RAISED | FS_RIGHT, FS_RAISED | FS_MATHTEXT}) {
            dialog.controls.push_back(Custom("customstatic", "", id++, 0, 0, 10, 10, style));
        }
        RegisterDialogTemplate(dialog);
    }
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(kTemplateId)); }

    // The control of the style's id, resized to 60 x 20 pixels, with text.
    CFrameStatic* Control(int id, const std::string& text = {}) {
        // The cast is unchecked, so id must be one of the template's customstatic controls.
        auto* control = static_cast<CFrameStatic*>(m_dialog.GetDlgItem(id));
        control->MoveWindow(0, 0, 60, 20);
        control->SetText(text);
        return control;
    }
    QImage Render(CFrameStatic* control) {
        QWidget* widget = control->GetSafeHwnd();
        QImage image(widget->size(), QImage::Format_RGB32);
        // Magenta is none of the frame colours, so a pixel the control leaves unpainted shows up
        // as a mismatch.
        image.fill(Qt::magenta);
        widget->render(&image);
        return image;
    }

    CDialog m_dialog{kTemplateId};
};

TEST_F(FrameStaticFixture, TemplateStyleBecomesTheFrameStyle) {
    EXPECT_EQ(static_cast<CFrameStatic*>(m_dialog.GetDlgItem(200))->GetFrameStyle(), FS_RAISED);
    EXPECT_EQ(static_cast<CFrameStatic*>(m_dialog.GetDlgItem(206))->GetFrameStyle(),
              FS_RAISED | FS_RIGHT);
}

TEST_F(FrameStaticFixture, FramesPaintTheirEdgesByStyle) {
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    struct Case {
        const char* frame;
        int id;
        std::vector<Pixel> pixels;
    };
    // In a 60 x 20 control the last column is 59 and the last row 19. Most samples sit halfway
    // along a side, at x = 30 or y = 10, away from the corners where two edges meet; (30, 10) is
    // the fill, which stays visible because the controls have no text here.
    const Case cases[] = {
        {"raised",
         200,
         {{0, 0, kBlack},
          {0, 10, kBlack},
          {30, 0, kBlack}, // outline
          {1, 10, kWhite},
          {30, 1, kWhite},  // light edges at left and top
          {30, 10, kLight}, // fill
          {58, 10, kGray},
          {30, 18, kGray}}}, // 2-pixel shadow right and bottom
        {"sunken",
         201,
         {{0, 10, kBlack},
          {1, 10, kGray},
          {30, 1, kGray},
          {59, 10, kWhite}, // the light edge lies on the outline's column
          {30, 19, kWhite},
          {30, 10, kLight}}},
        {"inset",
         202,
         {{0, 10, kLight}, // no outline without FS_MATHTEXT, FS_RAISED or FS_SUNKEN
          {1, 10, kWhite},
          {6, 10, kGray}, // inner frame at (5, 2) - (55, 17)
          {30, 3, kGray},
          {54, 10, kWhite},
          {30, 16, kWhite},
          {30, 10, kLight}}},
        {"etched",
         203,
         {{0, 10, kWhite},
          {1, 10, kBlack},
          {58, 10, kWhite},
          {59, 10, kBlack},
          {30, 0, kWhite},
          {30, 19, kBlack},
          {30, 10, kLight}}},
        {"none", 204, {{0, 0, kLight}, {59, 19, kLight}, {1, 10, kLight}, {30, 10, kLight}}},
    };
    for (const Case& c : cases) {
        const QImage image = Render(Control(c.id));
        for (const Pixel& p : c.pixels) {
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << c.frame << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(FrameStaticFixture, FramesStaySharpAtDevicePixelRatioTwo) {
    for (int id : {200, 201, 202, 203}) {
        QWidget* widget = Control(id)->GetSafeHwnd();
        // The image has 120 x 40 device pixels for the same 60 x 20 logical ones, so a one-pixel
        // edge must cover exactly two device pixels. A line drawn off the pixel grid would leave a
        // mixed colour.
        QImage image(widget->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::magenta);
        widget->render(&image);
        // Only the four colours of the frames: no blended edge pixels, nothing left unpainted.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // ASSERT ends the test at the first wrong pixel; otherwise one bad control could
                // report up to 4800 failures.
                ASSERT_TRUE(p == kBlack || p == kWhite || p == kGray || p == kLight)
                    << "control " << id << " at " << x << "," << y << " " << std::hex << p;
            }
        }
    }
}

// The columns holding dark text pixels, from left to right.
std::pair<int, int> InkColumns(const QImage& image) {
    // Both stay -1 when no dark pixel is found, so callers check the first value before they use
    // the pair.
    int first = -1, last = -1;
    // Skipping 3 pixels on every side keeps the black outline of the raised frame from counting as
    // text.
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            // The limit of 80 lies below the shadow gray (128) and the fill (192), so neither is
            // taken for ink.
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
    // The middle of the ink should be the middle of the control, 60 / 2 = 30. The tolerance leaves
    // room for the blank sides of the glyphs, which depend on the font.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 30.0, 3.0);
    const auto right = InkColumns(Render(Control(206, "II")));
    ASSERT_GE(right.first, 0);
    EXPECT_NEAR(right.second, 60 - 10 - 1, 3); // 10-pixel margin on the right
    const auto left = InkColumns(Render(Control(200, "II")));
    ASSERT_GE(left.first, 0);
    // Expected column 11: the 1-pixel outline, then a 10-pixel margin.
    EXPECT_NEAR(left.first, 1 + 10, 3);
}

TEST_F(FrameStaticFixture, CustomColoursSurviveRepainting) {
    CFrameStatic* control = Control(205);
    control->SetColors(RGB(255, 255, 255), RGB(255, 0, 0));
    EXPECT_EQ(Render(control).pixel(30, 10), kWhite);
    // The second painting is the point of the test: it would fail if painting once put the default
    // colours back.
    EXPECT_EQ(Render(control).pixel(30, 10), kWhite);
}

TEST_F(FrameStaticFixture, ExposesItsTextAndAnnouncesChanges) {
    CFrameStatic* control = Control(205, "Result: 4");
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(control->GetSafeHwnd());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::StaticText);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Result: 4");
    control->SetText("Result: 5");
    // The interface was fetched before the text changed, so it must read the current text and not
    // a copy from that time.
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Result: 5");
    EXPECT_EQ(control->GetText(), "Result: 5");
}

TEST_F(FrameStaticFixture, RunTimeControlTakesTheGivenStyle) {
    CFrameStatic created;
    // Id 300 is clear of the template's 200 to 207, so the lookup below can find only the new
    // control.
    ASSERT_TRUE(
        created.CreateStatic("Row 1", FS_SUNKEN | FS_CENTER, CRect{0, 0, 60, 20}, &m_dialog, 300));
    EXPECT_EQ(created.GetFrameStyle(), FS_SUNKEN | FS_CENTER);
    EXPECT_EQ(created.GetText(), "Row 1");
    EXPECT_EQ(m_dialog.GetDlgItem(300)->GetSafeHwnd(), created.GetSafeHwnd());
    const QImage image = Render(&created);
    // The same pixel is white in a raised frame, so this tells the two styles apart.
    EXPECT_EQ(image.pixel(1, 10), kGray); // sunken
}

TEST_F(FrameStaticFixture, StatusLineIsSunkenCentredAndDescribedAsStatus) {
    CFrameStatic status;
    ASSERT_TRUE(status.CreateStatusLine(CRect{0, 30, 120, 50}, &m_dialog, 301));
    EXPECT_EQ(status.GetFrameStyle(), FS_SUNKEN | FS_CENTER);
    EXPECT_EQ(status.GetText(), "");
    EXPECT_EQ(m_dialog.GetDlgItem(301)->GetSafeHwnd(), status.GetSafeHwnd());
    status.SetText("New Matrix");
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(status.GetSafeHwnd());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "New Matrix");
    // The message is the name and the role of the line is the description, so changing the message
    // leaves "Status" in place.
    EXPECT_EQ(a11y->text(QAccessible::Description).toStdString(), "Status");
}

} // namespace
