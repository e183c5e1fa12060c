/*
 * Tests how a message box breaks its text, then runs boxes in an application fed with queued
 * events and reads the drawn screen back as text. The events are queued before each MessageBox
 * call, since the call itself handles them and returns the command that closed the box.
 */
#include "ScreenText.h"
#include "TScriptedBackend.h"

#include "textwin/TApplication.h"
#include "textwin/TTextDecoder.h"

#include <gtest/gtest.h>

using namespace textwin;

namespace {

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t ch : text)
        AppendUtf8(out, ch);
    return out;
}

} // namespace

TEST(TMessageBox, WrapsAtWordsAndBreaksAtCharacter13) {
    TMessageBox box("File is too big to fit in a TTerminal buffer.\rOnly the first 65519 bytes of "
                    "the file will be displayed.",
                    TMessageBox::TKind::Warning);
    // The first line has 27 characters and would have 37 with the next word, while the third has
    // 33, so the text width lies between 33 and 36.
    ASSERT_EQ(box.Lines().size(), 4u);
    EXPECT_EQ(Utf8(box.Lines()[0]), "File is too big to fit in a");
    EXPECT_EQ(Utf8(box.Lines()[1]), "TTerminal buffer.");
    EXPECT_EQ(Utf8(box.Lines()[2]), "Only the first 65519 bytes of the");
    EXPECT_EQ(Utf8(box.Lines()[3]), "file will be displayed.");
}

TEST(TMessageBox, ModalBoxIsCentredAndEndsWithEnterClickOrAltX) {
    TScriptedBackend backend({80, 25});
    TApplication app(backend);
    app.Init();

    backend.PushKey(TKey::Down); // ignored by the box
    backend.PushKey(TKey::Enter);
    EXPECT_EQ(app.MessageBox("Short text.", TMessageBox::TKind::Warning), TCommand::Ok);
    ASSERT_EQ(backend.Shown().size(), 2u);
    const std::string screen = backend.Shown()[0].ToString();
    const TFrameOnScreen frame = FindFrame(screen);
    // Centred across the screen: (80 - 40) / 2 = 20.
    EXPECT_EQ(frame.x, 20);
    EXPECT_EQ(frame.y, 8); // desktop rows 1..23, (23 - 9) / 2 = 7 below its top
    EXPECT_EQ(frame.width, 40);
    EXPECT_EQ(frame.height, 9);
    EXPECT_NE(Row(screen, 8).find(" Warning "), std::string::npos);
    EXPECT_NE(Row(screen, 10).find("\u2551  Short text."), std::string::npos) << Row(screen, 10);
    EXPECT_NE(Row(screen, 14).find("OK"), std::string::npos);
    EXPECT_FALSE(app.QuitRequested());

    // Row 14 is where OK stood in the first box, so the second must come up in the same place for
    // the click to hit.
    backend.Push(TEvent::Mouse(TMouseAction::Press, {36, 14})); // on the button
    EXPECT_EQ(app.MessageBox("Again.", TMessageBox::TKind::Warning), TCommand::Ok);

    // Alt-X closes the box and also leaves the application's quit request set, which Enter did not
    // do.
    backend.PushKey(TKey::AltX);
    EXPECT_EQ(app.MessageBox("Quit from here.", TMessageBox::TKind::Warning), TCommand::Quit);
    EXPECT_TRUE(app.QuitRequested());
}
