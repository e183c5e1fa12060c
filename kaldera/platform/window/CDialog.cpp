/*
 * Builds dialog windows from templates and runs them as modal or modeless dialogs. DoModal and
 * Create both go through Build, which creates the window, menu, accelerators and controls, calls
 * OnInitDialog and then shows the window and places the focus. Buttons, menu items, accelerators
 * and Enter all end in OnCommand, which tries the message map before the built-in OK and Cancel.
 * EndDialog stores the result in m_endedWith and stops the nested loop; DoModal then re-enables
 * the owner, destroys the window and returns that result.
 */
#include "CDialog.h"

#include "Accessibility.h"
#include "Beep.h"
#include "CDialogWidget.h"
#include "CMenu.h"
#include "CWinThread.h"
#include "ContextMenuRoute.h"
#include "ControlClass.h"
#include "Fonts.h"
#include "MenuBuilder.h"
#include "RadioGroup.h"
#include "SpokenChanges.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {

// Property of the dialog window holding a widget that is to get the focus. Build reads it after
// OnInitDialog and clears it, so that it takes effect once.
constexpr const char* kPendingFocusProperty = "kalderaPendingFocus";

QColor g_dialogBackground(192, 192, 192);
QColor g_dialogText(0, 0, 0);

// value * numerator / denominator rounded half away from zero, as the old MulDiv.
int MulDiv(int value, int numerator, int denominator) {
    // The product is formed in 64 bits so that it cannot overflow an int. The half is added to the
    // magnitude, for a positive denominator: 7 * 6 / 4 is 10.5 and gives (42 + 2) / 4 = 11, and -7
    // gives -11.
    const long long p = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

CSize BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width over the 52 letters, rounded to the nearest pixel: a total of 390 gives
    // (390 + 26) / 52 = 8, and 389 gives 7.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters + 26) / 52, metrics.height()};
}

// The owner of a dialog without a parent: the program's window that is active (so Graph
// Setup opened from a plot window sits over that window), else the main window (none in the
// layer's tests without an application object).
QWidget* OwnerWidget(CWnd* parent) {
    if (parent && parent->GetSafeHwnd()) {
        return parent->GetSafeHwnd()->window();
    }
    // The FromHandle test passes over active windows that do not belong to a CWnd, and a disabled
    // window is not taken because it may already be waiting behind another modal dialog.
    if (QWidget* active = QApplication::activeWindow();
        active && active->isVisible() && active->isEnabled() && CWnd::FromHandle(active)) {
        return active;
    }
    CWnd* main = AfxGetMainWnd();
    return main && main->GetSafeHwnd() ? main->GetSafeHwnd()->window() : nullptr;
}

} // namespace

void SetDialogBkColor(COLORREF background, COLORREF text) {
    g_dialogBackground =
        QColor(GetRValue(background), GetGValue(background), GetBValue(background));
    g_dialogText = QColor(GetRValue(text), GetGValue(text), GetBValue(text));
}

CRect DialogUnitsToPixels(const DialogRect& units, CSize base) {
    // Position and size are rounded separately, so controls of equal template width get equal
    // pixel width wherever they stand. With a base width of 6, x = 5 gives 8 and cx = 50 gives 75,
    // so the right edge is 83.
    const int x = MulDiv(units.x, base.cx, 4);
    const int y = MulDiv(units.y, base.cy, 8);
    return {x, y, x + MulDiv(units.cx, base.cx, 4), y + MulDiv(units.cy, base.cy, 8)};
}

// Holds the owner through a QPointer, which turns null if that window is destroyed while the
// dialog exists.
struct CDialog::Owner {
    QPointer<QWidget> widget;
};

CDialog::CDialog(int templateId, CWnd* parent)
    : m_templateId(templateId), m_parent(parent), m_owner(std::make_unique<Owner>()) {}

CDialog::~CDialog() {
    if (m_loop) {
        m_loop->exit();
    }
}

CSize CDialog::DialogBaseUnits() const {
    // An existing window is measured with the font it really has. Before that the template's font
    // is used, so sizes can be worked out ahead of Build, with a default font for an unknown
    // template.
    if (GetSafeHwnd()) {
        return BaseUnitsOf(ClientArea(GetSafeHwnd())->font());
    }
    const DialogTemplate* tpl = FindDialogTemplate(m_templateId);
    return BaseUnitsOf(tpl ? DialogFont(tpl->fontFace.c_str(), tpl->fontPointSize)
                           : DialogFont("MS Sans Serif", 8));
}

void CDialog::SetClientSize(CSize size) {
    // The cast also gives null when there is no window yet, and the call then does nothing.
    auto* window = dynamic_cast<CDialogWidget*>(GetSafeHwnd());
    if (!window) {
        return;
    }
    if (window->ScrollView()) {
        window->Client()->resize(size.cx, size.cy);
    } else {
        window->SetClientSize(QSize(size.cx, size.cy));
    }
}

CRect CDialog::MapDialogRect(const DialogRect& units) const {
    return DialogUnitsToPixels(units, DialogBaseUnits());
}

// Creates the window and its controls for both kinds of dialog. Returns false for an unknown
// template, when a window already exists, or when OnInitDialog destroyed the window. True does not
// mean that the window is visible: a modal dialog may have ended during set-up, and a modeless one
// without WS_VISIBLE stays hidden.
bool CDialog::Build(int templateId, bool modal) {
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    if (!tpl || GetSafeHwnd()) {
        return false;
    }
    m_templateId = templateId;
    // Clears what an earlier run of the same object left. An old m_endedWith would make DoModal
    // return at once without running its loop.
    m_defId = IDOK;
    m_endedWith.reset();
    QWidget* owner = OwnerWidget(m_parent);
    m_owner->widget = owner;

    EnsureContextMenuRoute();
    auto* window = new CDialogWidget;
    // A window with a menu bar (a plot window) is a frame window to the user.
    if (tpl->menuId != 0) {
        MarkAsFrameWindow(window);
    }
    SetOwnedWindow(window);
    window->setWindowTitle(QString::fromStdString(tpl->caption));
    // CustomizeWindowHint turns off Qt's default title bar buttons, so the window gets just those
    // added below from the template's style.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tpl->style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((tpl->style & WS_MAXIMIZEBOX) && (tpl->style & WS_THICKFRAME)) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    window->setWindowFlags(flags);
    // Set before the controls are made: they inherit the font, and the base units below are
    // measured from it, so layout and text stay in proportion.
    window->setFont(DialogFont(tpl->fontFace.c_str(), tpl->fontPointSize));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, g_dialogBackground);
    palette.setColor(QPalette::WindowText, g_dialogText);
    window->setPalette(palette);

    if (tpl->menuId != 0) {
        if (const MenuTemplate* menu = FindMenuTemplate(tpl->menuId)) {
            // The callback uses the dialog object, so it first checks that the window it was made
            // for still exists.
            QPointer<CDialogWidget> guard(window);
            window->SetMenuBar(BuildMenuBar(*menu, window, [this, guard](int id) {
                if (guard) {
                    OnMenuCommand(id);
                }
            }));
        }
    }
    // The menu's keys, or for a dialog without a menu its own: an accelerator table of that
    // id, where there is one.
    if (const AcceleratorTable* keys =
            FindAcceleratorTable(tpl->menuId != 0 ? tpl->menuId : templateId)) {
        QPointer<CDialogWidget> guard(window);
        AddAccelerators(*keys, window, [this, guard](int id) {
            if (guard) {
                OnMenuCommand(id);
            }
        });
    }

    if (tpl->style & (WS_HSCROLL | WS_VSCROLL)) {
        window->ScrollClientArea(tpl->style & WS_HSCROLL, tpl->style & WS_VSCROLL);
        window->ScrollView()->setAccessibleName(QString::fromStdString(tpl->caption));
    }
    QWidget* client = window->Client();
    const CSize base = BaseUnitsOf(window->font());
    QButtonGroup* radioGroup = nullptr;
    QWidget* previous = nullptr;
    const DialogControl* previousControl = nullptr;
    for (const DialogControl& c : tpl->controls) {
        // WS_GROUP ends the current radio group, and the next automatic radio button opens a new
        // one. Buttons A (WS_GROUP), B, C (WS_GROUP), D thus form the groups A, B and C, D; other
        // controls in between do not split a group.
        if (c.style & WS_GROUP) {
            radioGroup = nullptr;
        }
        const CRect px = DialogUnitsToPixels({c.x, c.y, c.cx, c.cy}, base);
        DialogControl placed = c;
        placed.x = px.left;
        placed.y = px.top;
        // The copy carries pixels instead of dialog units. A size of zero or less is passed on as
        // 0.
        placed.cx = c.cx > 0 ? px.Width() : 0;
        placed.cy = c.cy > 0 ? px.Height() : 0;
        QWidget* control = CreateControl(placed, client);
        // A drop-down list is named by the static text right before it, as screen readers
        // of the old system found it.
        if (qobject_cast<QComboBox*>(control) && IsStaticText(previous)) {
            LabelControl(previous, control);
        }
        // A result right after its caption ("X1:") is told with it when it changes.
        if (previousControl && IsCaptionOf(*previousControl, c) && IsStaticText(previous) &&
            IsStaticText(control)) {
            SetSpokenLabel(control, QString::fromStdString(CaptionLabel(previousControl->text)));
        }
        previous = control;
        previousControl = &c;
        // Radio buttons without the automatic style join no group; the dialog's own code has to
        // uncheck their neighbours.
        if (auto* radio = qobject_cast<QRadioButton*>(control);
            radio && (c.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            if (!radioGroup) {
                radioGroup = MakeRadioGroup(client);
            }
            AddToRadioGroup(radioGroup, radio);
        }
    }

    const CRect size = DialogUnitsToPixels(tpl->rect, base);
    window->SetClientSize(QSize(size.Width(), size.Height()));
    // Without a sizing border the window is frozen at its present size, so this must follow
    // SetClientSize.
    if (!(tpl->style & WS_THICKFRAME)) {
        window->setFixedSize(window->size());
    }
    // Forces the native window into being; until then windowHandle() may be null and the transient
    // parent could not be set.
    window->winId();
    if (owner && owner->windowHandle() && window->windowHandle()) {
        window->windowHandle()->setTransientParent(owner->windowHandle());
    }
    // Centred on the owner (or the screen); the template position counts from the owner's
    // client area when given.
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableGeometry()
                                    : QRect(0, 0, 1024, 768));
    if (tpl->rect.x == 0 && tpl->rect.y == 0) {
        window->move(area.center() - window->rect().center());
    } else {
        window->move(area.topLeft() + QPoint(size.left, size.top));
    }

    // Runs with all controls in place but before the window is shown, so changes made by the
    // handler do not flicker. It may also end or destroy the dialog, hence the two checks that
    // follow.
    const bool defaultFocus = OnInitDialog();
    if (!GetSafeHwnd()) {
        return false; // destroyed during set-up
    }
    if (m_endedWith && modal) {
        return true; // ended during set-up: never shown
    }
    if (modal || (tpl->style & WS_VISIBLE)) {
        window->show();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            window->raise();
        }
        window->activateWindow();
    }
    QWidget* focus = nullptr;
    if (QObject* pending = window->property(kPendingFocusProperty).value<QObject*>()) {
        focus = qobject_cast<QWidget*>(pending);
        window->setProperty(kPendingFocusProperty, QVariant());
    }
    // A widget chosen during set-up is kept when OnInitDialog returned false. Otherwise the first
    // enabled, visible tab stop in creation order replaces it; if there is none, the earlier
    // choice stands.
    if (defaultFocus || !focus) {
        for (QObject* child : client->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && w->isEnabled() && w->isVisibleTo(window) &&
                (w->focusPolicy() & Qt::TabFocus) && (ControlStyle(w) & WS_TABSTOP)) {
                focus = w;
                break;
            }
        }
    }
    // A scrolling dialog without a control to take the focus gives it to its view, so that
    // the keyboard scrolls.
    if (!focus && window->ScrollView()) {
        focus = window->ScrollView();
        focus->setFocusPolicy(Qt::StrongFocus);
    }
    if (focus) {
        focus->setFocus(Qt::TabFocusReason);
    }
    return true;
}

// Returns -1 when the window could not be built, the value given to EndDialog, or IDCANCEL when
// the loop stopped without one.
int CDialog::DoModal() {
    if (!Build(m_templateId, true)) {
        return -1;
    }
    // The pointer is a guarded copy because the owner may be destroyed while the nested loop runs.
    QPointer<QWidget> owner = m_owner->widget;
    // With nested dialogs the owner may already be disabled by an outer one; it must then stay
    // disabled when this dialog closes.
    const bool ownerWasEnabled = owner && owner->isEnabled();
    if (owner) {
        owner->setEnabled(false);
    }
    // Skipped when OnInitDialog already called EndDialog: there was no loop to stop then, and a
    // loop started now would wait for a second call.
    if (!m_endedWith) {
        QEventLoop loop;
        // IsModal tests this pointer, so it is true just while the loop runs and still false
        // during OnInitDialog.
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    // The owner comes back before the dialog goes, so it gets the activation.
    if (owner && ownerWasEnabled) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
    // The window is already gone if it was destroyed inside the loop. Otherwise OnDestroy runs
    // while the controls still exist, and PostNcDestroy comes last, after the widget is deleted.
    if (GetSafeHwnd()) {
        OnDestroy();
        QWidget* window = Detach();
        delete window;
        PostNcDestroy();
    }
    return m_endedWith.value_or(IDCANCEL);
}

bool CDialog::Create(int templateId, CWnd* parent) {
    if (parent) {
        m_parent = parent;
    }
    return Build(templateId, false);
}

// Hides the window but does not destroy it, as the call usually comes from a handler of one of its
// own controls. Without a running loop the result is just stored; when called again before DoModal
// returns, the last result counts.
void CDialog::EndDialog(int result) {
    m_result = result;
    m_endedWith = result;
    if (GetSafeHwnd()) {
        GetSafeHwnd()->hide();
    }
    if (m_loop) {
        m_loop->exit();
    }
}

bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(unsigned code, int id) {
    // The message map goes first, so a class that binds IDOK or IDCANCEL replaces the default
    // ending. A false return tells OnMenuCommand to pass the command on.
    if (DispatchNotify(code, id)) {
        return true;
    }
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return true;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnMenuCommand(int id) {
    if (OnCommand(BN_CLICKED, id)) {
        return;
    }
    // Commands of a dialog's menu that it does not handle go on to the main window.
    if (CWnd* main = AfxGetMainWnd(); main && main != this) {
        main->OnCommand(BN_CLICKED, id);
    }
}

void CDialog::PressEnter() {
    QWidget* window = GetSafeHwnd();
    if (!window) {
        return;
    }
    QWidget* focus = window->focusWidget();
    // An enabled push button with the focus takes Enter ahead of the default button, provided it
    // has an id and sits in this very window.
    if (auto* button = qobject_cast<QPushButton*>(focus);
        button && button->window() == window && ControlId(button) >= 0 && button->isEnabled()) {
        OnCommand(BN_CLICKED, ControlId(button));
        return;
    }
    // A disabled default button beeps and sends nothing. If no control has the default id, the
    // command is sent all the same, so Enter still reaches OnOK in a dialog without an OK button.
    if (CWnd* def = GetDlgItem(m_defId); def && !def->IsWindowEnabled()) {
        MessageBeep(0);
        return;
    }
    OnCommand(BN_CLICKED, m_defId);
}

LRESULT CDialog::DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case DM_SETDEFID:
        SetDefID(static_cast<int>(wParam));
        return 1;
    case DM_GETDEFID:
        return m_defId;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CDialog::SetDefID(int id) {
    // The old button loses its default mark before the new one gets it; in the other order,
    // setting the same id again would leave it unmarked. The id is stored even when no such
    // control exists.
    if (CWnd* old = GetDlgItem(m_defId)) {
        if (auto* button = qobject_cast<QPushButton*>(old->GetSafeHwnd())) {
            button->setDefault(false);
        }
    }
    m_defId = id;
    if (CWnd* now = GetDlgItem(id)) {
        if (auto* button = qobject_cast<QPushButton*>(now->GetSafeHwnd())) {
            button->setDefault(true);
        }
    }
}

void CDialog::CheckDlgButton(int id, int check) {
    if (CWnd* item = GetDlgItem(id)) {
        item->SetCheck(check);
    }
}

int CDialog::IsDlgButtonChecked(int id) const {
    CWnd* item = GetDlgItem(id);
    return item ? item->GetCheck() : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int first, int last, int check) {
    // The wanted button is checked first, since Qt does not let the checked button of an exclusive
    // group be unchecked directly. With first 10, last 12 and check 11, button 11 is set and then
    // 10 and 12 are cleared; ids without a control are skipped.
    if (CWnd* item = GetDlgItem(check)) {
        item->SetCheck(BST_CHECKED);
    }
    for (int id = first; id <= last; ++id) {
        if (id != check) {
            if (CWnd* item = GetDlgItem(id)) {
                item->SetCheck(BST_UNCHECKED);
            }
        }
    }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (!control) {
        return;
    }
    control->SetFocus();
    control->SetSel(0, -1);
}
