// Every dialog template of the program, built as the program builds it: each plain text shows
// whole inside its control, and each control lies inside its dialog.
#include "CDialog.h"
#include "DialogTemplate.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// Template ids are resource numbers below 1000.
constexpr int kLastTemplateId = 999;

// Names the template and, for a label, its text, so that a failure can be traced to one control
// among all the dialogs.
std::string Describe(const DialogTemplate& dialog, const QWidget& control) {
    std::string text = "template " + std::to_string(dialog.id) + " \"" + dialog.caption + "\"";
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text += ", text \"" + label->text().toStdString() + "\"";
    }
    return text;
}

TEST(TemplateLayout, TextsFitTheirControlsAndControlsTheirDialog) {
    int templates = 0;
    // The ids in use are not listed anywhere here, so each number is tried and those without a
    // template are skipped.
    for (int id = 1; id <= kLastTemplateId; ++id) {
        const DialogTemplate* dialog = FindDialogTemplate(id);
        if (!dialog) {
            continue;
        }
        ++templates;
        CDialog window(id);
        ASSERT_TRUE(window.Create(id)) << id;
        QWidget* client = window.GetSafeHwnd();
        for (QWidget* control : client->findChildren<QWidget*>()) {
            // isVisibleTo asks whether the control would show if the client did, so the answer
            // does not depend on the dialog being on screen.
            if (control->isWindow() || !control->isVisibleTo(client)) {
                continue;
            }
            // The search also finds nested widgets, whose positions are relative to their own
            // parents, so each is mapped to the client first.
            const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
            EXPECT_TRUE(client->rect().contains(place))
                << Describe(*dialog, *control) << " lies outside the dialog";
            const auto* label = qobject_cast<const QLabel*>(control);
            if (!label || label->text().isEmpty()) {
                continue;
            }
            // The height of a wrapped text depends on the width it is given; the width check below
            // is therefore for unwrapped labels only.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_LE(needed, label->height()) << Describe(*dialog, *control) << " is cut off";
            if (!label->wordWrap()) {
                EXPECT_LE(label->sizeHint().width(), label->width())
                    << Describe(*dialog, *control) << " is cut off";
            }
        }
        window.DestroyWindow();
    }
    // Without this the test would pass when no template was found at all.
    EXPECT_GT(templates, 0);
}

} // namespace
