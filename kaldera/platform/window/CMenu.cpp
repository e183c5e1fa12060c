/*
 * Builds Qt menu bars and window accelerators from templates and gives menus the old handle-style
 * interface through CMenu. AddItems turns the item tree into QActions that carry their command id
 * and wanted check mark as properties; a triggered action hands its id to the callback given at
 * build time. CMenu keeps no item state of its own: its methods find an action by position or
 * command and read or change it directly. FindItem and StateOf give these methods the same lookup
 * rules and state bits.
 */
#include "CMenu.h"

#include "MenuBuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>

namespace {

constexpr const char* kIdProperty = "kalderaCommand";
// The check mark the program asked for, kept apart from QAction's own checked state because Qt
// changes that one on a click.
constexpr const char* kCheckedProperty = "kalderaChecked";

void SetChecked(QAction* action, bool checked) {
    // Only checked items are checkable, so unchecked ones show no empty indicator.
    action->setProperty(kCheckedProperty, checked);
    action->setCheckable(checked);
    action->setChecked(checked);
}

// Fills a menu or menu bar, calling itself for submenus. The actions and popups are children of
// the menu and are deleted with it. An item counts as a submenu when its popup list is not empty;
// its id and its grayed and checked marks are then not used.
void AddItems(QWidget* menu, const std::vector<MenuItemTemplate>& items,
              const std::function<void(int)>& onCommand,
              const std::function<void(int)>& onHighlight) {
    for (const MenuItemTemplate& item : items) {
        if (item.separator) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
            continue;
        }
        const QString text = QString::fromStdString(item.text);
        if (!item.popup.empty()) {
            auto* popup = new QMenu(text, menu);
            AddItems(popup, item.popup, onCommand, onHighlight);
            if (onHighlight) {
                QObject::connect(popup, &QMenu::hovered, popup,
                                 [onHighlight](QAction* a) { onHighlight(ActionCommandId(a)); });
                // Reports 0 when the popup closes, so that the receiver can drop the text of the
                // last highlighted item.
                QObject::connect(popup, &QMenu::aboutToHide, popup,
                                 [onHighlight] { onHighlight(0); });
            }
            menu->addAction(popup->menuAction());
            continue;
        }
        auto* action = new QAction(text, menu);
        action->setProperty(kIdProperty, item.id);
        action->setEnabled(!item.grayed);
        SetChecked(action, item.checked);
        const int id = item.id;
        // Clicking a checked item makes Qt uncheck it. The stored property is still true, so the
        // mark is restored before onCommand runs, and the handler sees the menu as the program
        // left it.
        QObject::connect(action, &QAction::triggered, action, [action, id, onCommand] {
            // The program sets check marks itself; undo Qt's toggle first.
            const bool wanted = action->property(kCheckedProperty).toBool();
            action->setCheckable(wanted);
            action->setChecked(wanted);
            onCommand(id);
        });
        menu->addAction(action);
    }
}

// Searches depth first and returns the first match. Submenus are entered but not returned
// themselves, so they can be reached by position alone. Separators are passed over because their
// id reads as 0 and would match a search for 0.
QAction* FindByCommand(QWidget* menu, int id) {
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* found = FindByCommand(action->menu(), id)) {
                return found;
            }
        } else if (!action->isSeparator() && ActionCommandId(action) == id) {
            return action;
        }
    }
    return nullptr;
}

QAction* FindItem(QWidget* menu, unsigned item, unsigned flags) {
    // A position counts separators and submenus and covers this level alone: in Open, separator,
    // Exit, position 2 is Exit. A command id is also looked for in all submenus below.
    if (flags & MF_BYPOSITION) {
        const QList<QAction*> actions = menu->actions();
        return item < static_cast<unsigned>(actions.size()) ? actions[static_cast<int>(item)]
                                                            : nullptr;
    }
    return FindByCommand(menu, static_cast<int>(item));
}

// An enabled, unchecked, plain item has state 0, which is why the callers use 0xFFFFFFFF for an
// item that was not found.
unsigned StateOf(const QAction* action) {
    unsigned state = 0;
    if (action->property(kCheckedProperty).toBool()) {
        state |= MF_CHECKED;
    }
    if (!action->isEnabled()) {
        state |= MF_GRAYED;
    }
    if (action->isSeparator()) {
        state |= MF_SEPARATOR;
    }
    if (action->menu()) {
        state |= MF_POPUP;
    }
    return state;
}

QKeySequence KeyOf(const Accelerator& a) {
    int key = 0;
    if (a.flags & FVIRTKEY) {
        // Covers F1 to F24, whose codes are consecutive on both sides: VK_F1 + 4 becomes
        // Qt::Key_F5.
        if (a.key >= VK_F1 && a.key <= VK_F1 + 23) {
            key = Qt::Key_F1 + (a.key - VK_F1);
        } else if (a.key == VK_RETURN) {
            key = Qt::Key_Return;
        } else if (a.key == VK_ESCAPE) {
            key = Qt::Key_Escape;
        } else if (a.key == VK_DELETE) {
            key = Qt::Key_Delete;
        } else {
            key = a.key; // letters and digits share their codes
        }
    } else {
        // Without FVIRTKEY the entry holds a character code, which is used as it is.
        key = a.key;
    }
    int modifiers = 0;
    if (a.flags & FSHIFT) {
        modifiers |= Qt::SHIFT;
    }
    if (a.flags & FCONTROL) {
        modifiers |= Qt::CTRL;
    }
    if (a.flags & FALT) {
        modifiers |= Qt::ALT;
    }
    // Qt's modifier bits lie above the key codes, so both fit in one number: 'S' with FVIRTKEY and
    // FCONTROL gives Ctrl+S.
    return QKeySequence(key | modifiers);
}

} // namespace

void AddAccelerators(const AcceleratorTable& table, QWidget* window,
                     std::function<void(int id)> onCommand) {
    for (const Accelerator& a : table.entries) {
        auto* action = new QAction(window);
        action->setShortcut(KeyOf(a));
        // The key works while this window is active, whichever of its controls has the focus. For
        // that the action must also be added to the window, not just be its child.
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = a.command;
        QObject::connect(action, &QAction::triggered, window, [onCommand, id] { onCommand(id); });
        window->addAction(action);
    }
}

int ActionCommandId(const QAction* action) {
    // Separators and submenu actions have no id property and also give 0.
    return action ? action->property(kIdProperty).toInt() : 0;
}

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent,
                       std::function<void(int id)> onCommand,
                       std::function<void(int id)> onHighlight) {
    auto* bar = new QMenuBar(parent);
    // While a modal dialog has disabled the window, no click reaches its menus; nor does a
    // command come from them then by another way (assistive technology doing an item's
    // action): the main window opens no second tool over the open one.
    const auto guarded = [window = QPointer<QWidget>(parent), onCommand](int id) {
        // A bar built without a parent has no window that could be disabled, so its commands go
        // through. Highlight reports are not held back by this check.
        if (!window || window->isEnabled()) {
            onCommand(id);
        }
    };
    AddItems(bar, menu.items, guarded, onHighlight);
    return bar;
}

// Works on a QMenu and a QMenuBar alike, as it needs nothing but the widget's list of actions.
CMenu::CMenu(QWidget* menu) : m_menu(menu) {}
CMenu::~CMenu() = default;

CMenu* CMenu::GetSubMenu(int position) {
    const QList<QAction*> actions = m_menu->actions();
    if (position < 0 || position >= actions.size() || !actions[position]->menu()) {
        return nullptr;
    }
    // Wrappers are cached by position, so repeated calls return the same pointer. If another menu
    // now stands at that position, the wrapper is replaced and the pointer returned earlier is no
    // longer valid.
    auto& sub = m_subMenus[position];
    if (!sub || sub->m_menu != actions[position]->menu()) {
        sub = std::make_unique<CMenu>(actions[position]->menu());
    }
    return sub.get();
}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(m_menu->actions().size());
}

// Returns -1 for a submenu and 0 for a separator or a position out of range.
int CMenu::GetMenuItemID(int position) const {
    const QList<QAction*> actions = m_menu->actions();
    if (position < 0 || position >= actions.size()) {
        return 0;
    }
    if (actions[position]->menu()) {
        return -1;
    }
    return ActionCommandId(actions[position]);
}

std::string CMenu::GetMenuString(unsigned item, unsigned flags) const {
    const QAction* action = FindItem(m_menu, item, flags);
    return action ? action->text().toStdString() : std::string();
}

// The flags carry both the way of lookup and the new state: MF_BYPOSITION | MF_CHECKED checks the
// item at that position, and leaving out MF_CHECKED unchecks it. Returns the former mark, or
// 0xFFFFFFFF for a separator or an item not found.
unsigned CMenu::CheckMenuItem(unsigned item, unsigned flags) {
    QAction* action = FindItem(m_menu, item, flags);
    if (!action || action->isSeparator()) {
        return 0xFFFFFFFFu;
    }
    const unsigned previous = StateOf(action) & MF_CHECKED;
    SetChecked(action, (flags & MF_CHECKED) != 0);
    return previous;
}

unsigned CMenu::EnableMenuItem(unsigned item, unsigned flags) {
    QAction* action = FindItem(m_menu, item, flags);
    if (!action) {
        return 0xFFFFFFFFu;
    }
    // StateOf reports a disabled item as MF_GRAYED, so the former state is that or 0, even if the
    // item was disabled with MF_DISABLED.
    const unsigned previous = StateOf(action) & (MF_GRAYED | MF_DISABLED);
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}

unsigned CMenu::GetMenuState(unsigned item, unsigned flags) const {
    const QAction* action = FindItem(m_menu, item, flags);
    return action ? StateOf(action) : 0xFFFFFFFFu;
}
