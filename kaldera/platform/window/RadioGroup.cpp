/*
 * Keeps one button of a group in the Tab order by rewriting the focus policies each time a button
 * is added or toggled. A dynamic property of the group records that some button came with
 * WS_TABSTOP; until it is set, the policies are left alone.
 */
#include "RadioGroup.h"

#include "ControlClass.h"
#include "WindowTypes.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVariant>

namespace {

constexpr const char* kTabStopProperty = "kalderaGroupIsTabStop";

void MoveTabStopToCheck(QButtonGroup* group) {
    const QList<QAbstractButton*> buttons = group->buttons();
    if (buttons.isEmpty() || !group->property(kTabStopProperty).toBool()) {
        return;
    }
    const QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : buttons.front();
    for (QAbstractButton* button : buttons) {
        const bool isStop = button == stop;
        button->setFocusPolicy(isStop ? Qt::StrongFocus : Qt::ClickFocus);
        SetControlTabStop(button, isStop);
    }
}

} // namespace

QButtonGroup* MakeRadioGroup(QWidget* parent) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    // buttonToggled also comes when the program sets a check, which a click signal would miss.
    QObject::connect(group, &QButtonGroup::buttonToggled, group,
                     [group] { MoveTabStopToCheck(group); });
    return group;
}

void AddToRadioGroup(QButtonGroup* group, QRadioButton* button) {
    if ((ControlStyle(button) & WS_TABSTOP) != 0) {
        group->setProperty(kTabStopProperty, true);
    }
    group->addButton(button);
    MoveTabStopToCheck(group);
}
