#include "CToolBar.h"

#include "BitmapRegistry.h"
#include "CFrameWnd.h"
#include "FrameKeyboard.h"
#include "MenuBuilder.h"
#include "StringLoader.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace {

// The name of a button whose command has no string of the program's.
std::string StandardCommandName(int id) {
    switch (id) {
    case ID_CONTEXT_HELP:
        return "Context Help";
    default:
        return "Command " + std::to_string(id);
    }
}

// The text of the frame's menu item for command id, without its '&' marks; empty when the
// menu has none.
QString MenuItemName(const QWidget* frame, int id) {
    const auto* main = qobject_cast<const QMainWindow*>(frame);
    const QWidget* bar = main ? main->menuWidget() : nullptr;
    if (!bar) {
        return {};
    }
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (!action->menu() && ActionCommandId(action) == id) {
            return action->text().remove(u'&');
        }
    }
    return {};
}

} // namespace

bool CToolBar::Create(CFrameWnd* parent, int id) {
    auto* main = parent ? qobject_cast<QMainWindow*>(parent->GetSafeHwnd()) : nullptr;
    if (!main) {
        return false;
    }
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), main);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(m_imageWidth, m_imageHeight));
    bar->setProperty("kalderaId", id);
    // The button that shows the buttons a narrow window cuts off.
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        // Recognized by class name, as this Qt class has no public header.
        if (button->inherits("QToolBarExtension")) {
            button->setAccessibleName(QStringLiteral("More Buttons"));
        }
    }
    main->addToolBar(Qt::TopToolBarArea, bar);
    Attach(bar);
    m_frame = parent;
    return true;
}

bool CToolBar::LoadBitmap(std::string_view bitmapName, int imageWidth, int imageHeight) {
    if (!HasBitmap(bitmapName) || imageWidth <= 0 || imageHeight <= 0) {
        return false;
    }
    m_bitmap = std::string(bitmapName);
    m_imageWidth = imageWidth;
    m_imageHeight = imageHeight;
    if (auto* bar = qobject_cast<QToolBar*>(GetSafeHwnd())) {
        bar->setIconSize(QSize(imageWidth, imageHeight));
    }
    return true;
}

bool CToolBar::SetButtons(const int* ids, int count) {
    auto* bar = qobject_cast<QToolBar*>(GetSafeHwnd());
    if (!bar || !ids || count < 0 || !m_frame) {
        return false;
    }
    bar->clear();
    const QPixmap strip1 = LoadBitmapPixmap(m_bitmap, 1.0);
    const QPixmap strip2 = LoadBitmapPixmap(m_bitmap, 2.0);
    int image = 0;
    for (int i = 0; i < count; ++i) {
        const int id = ids[i];
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QIcon icon;
        if (!strip1.isNull()) {
            icon.addPixmap(strip1.copy(image * m_imageWidth, 0, m_imageWidth, m_imageHeight));
        }
        if (!strip2.isNull()) {
            QPixmap sharp =
                strip2.copy(image * m_imageWidth * 2, 0, m_imageWidth * 2, m_imageHeight * 2);
            sharp.setDevicePixelRatio(2.0);
            icon.addPixmap(sharp);
        }
        ++image;
        const std::string prompt = LoadLayerString(id);
        const std::size_t nl = prompt.find('\n');
        const std::string status = prompt.substr(0, nl);
        const std::string tip = nl == std::string::npos ? status : prompt.substr(nl + 1);
        // Named like the command's menu item, with the tip as tool tip, so that a screen
        // reader says both ("Quadratic Equation, Solving Quadratic Equation").
        const QString shownTip =
            QString::fromStdString(tip.empty() ? StandardCommandName(id) : tip);
        const QString name = MenuItemName(m_frame->GetSafeHwnd(), id);
        auto* action = bar->addAction(icon, name.isEmpty() ? shownTip : name);
        action->setToolTip(shownTip);
        action->setStatusTip(QString::fromStdString(status));
        action->setProperty("kalderaCommand", id);
        QWidget* window = m_frame->GetSafeHwnd();
        QObject::connect(action, &QAction::triggered, bar, [window, id] {
            // Nothing while a modal dialog has disabled the window, however it is asked.
            if (!window->isEnabled()) {
                return;
            }
            if (CWnd* frame = CWnd::FromHandle(window)) {
                frame->OnCommand(BN_CLICKED, id);
            }
        });
    }
    // The keyboard reaches the buttons: F6 from the frame, then the arrow keys.
    InstallToolBarKeys(bar);
    return true;
}
