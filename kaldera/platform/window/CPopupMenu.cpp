/*
 * Builds a Qt menu, runs it and turns the chosen action back into a command id. AppendMenu stores
 * the id as a property on each action it adds, and TrackPopupMenu reads it back. An action without
 * that property came from the edit control's standard menu, and choosing it yields 0. While a hook
 * is set, it picks the item by caption and no menu is shown.
 */
#include "CPopupMenu.h"

#include "CWnd.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

PopupMenuHook g_popupMenuHook;

constexpr const char* kCommandProperty = "kalderaCommand";

// For example, "&Copy\tCtrl+C" yields "Copy".
std::string CaptionOf(const QAction* action) {
    // Drop the mnemonic markers and the shortcut text Qt adds after a tab.
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text.toStdString();
}

QAction* Choose(QMenu& menu, const std::string& caption) {
    for (QAction* action : menu.actions()) {
        // Separators and disabled items cannot be chosen; of several items with the same caption
        // the first enabled one wins.
        if (!action->isSeparator() && action->isEnabled() && CaptionOf(action) == caption) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

CPopupMenu::CPopupMenu() : m_menu(std::make_unique<QMenu>()) {}

CPopupMenu::CPopupMenu(CWnd* editControl) {
    if (auto* edit = editControl ? qobject_cast<QLineEdit*>(editControl->GetSafeHwnd()) : nullptr) {
        // Qt leaves the ownership of this menu to the caller, so m_menu takes it over.
        m_menu.reset(edit->createStandardContextMenu());
    } else {
        m_menu = std::make_unique<QMenu>();
    }
}

CPopupMenu::~CPopupMenu() = default;

void CPopupMenu::AppendMenu(unsigned flags, int id, std::string_view caption) {
    if (flags & MF_SEPARATOR) {
        m_menu->addSeparator();
        return;
    }
    QAction* action = m_menu->addAction(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    action->setProperty(kCommandProperty, id);
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    // Checked as the main menu's items are: a check item that is on.
    action->setCheckable((flags & MF_CHECKED) != 0);
    action->setChecked((flags & MF_CHECKED) != 0);
}

int CPopupMenu::TrackPopupMenu(CPoint screenPoint) {
    QAction* chosen = nullptr;
    if (g_popupMenuHook) {
        std::vector<std::string> captions;
        for (const QAction* action : m_menu->actions()) {
            if (!action->isSeparator()) {
                captions.push_back(CaptionOf(action));
            }
        }
        chosen = Choose(*m_menu, g_popupMenuHook(captions));
    } else {
        chosen = m_menu->exec(QPoint(screenPoint.x, screenPoint.y));
    }
    if (!chosen) {
        return 0;
    }
    // A command appended with id 0 cannot be told from a dismissed menu.
    const QVariant command = chosen->property(kCommandProperty);
    if (!command.isValid()) {
        if (g_popupMenuHook) {
            chosen->trigger(); // an edit control's own item: exec would have run it
        }
        return 0;
    }
    return command.toInt();
}

void SetPopupMenuHook(PopupMenuHook hook) {
    g_popupMenuHook = std::move(hook);
}
