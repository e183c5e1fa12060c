/*
 * Turns the control entries of dialog templates into Qt widgets and their signals into old-style
 * command codes. CreateControl looks the class name up in a registry of factories, lets the
 * factory build the widget, and hands it to AdoptControl, which stores id and style as widget
 * properties, places the widget and connects its signals. A signal then goes through Notify, which
 * reads the id back from the property and calls OnCommand on the nearest ancestor that has a CWnd.
 * Positions and sizes must already be pixels when they get here.
 */
#include "ControlClass.h"

#include "Accessibility.h"
#include "BitmapRegistry.h"
#include "CPictureButton.h"
#include "CWnd.h"
#include "SpokenChanges.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr const char* kIdProperty = "kalderaId";
constexpr const char* kStyleProperty = "kalderaStyle";
// Set on check boxes and radio buttons whose mark the program sets itself; the click handler in
// AdoptControl reads it.
constexpr const char* kManualCheckProperty = "kalderaManualCheck";

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A local static is built at first use, so a class can be registered even while other globals are
// still being initialised.
std::map<std::string, ControlFactory>& Classes() {
    static std::map<std::string, ControlFactory> classes;
    return classes;
}

// Plain controls keep the dialog's background colour over a painted dialog background.
void FillWithDialogColour(QWidget* w) {
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);
}

// The type bits hold one value, not separate flags, so they are masked out and compared as a
// whole. Types without a case of their own become push buttons.
QWidget* MakeButton(const DialogControl& c, QWidget* parent) {
    const QString text = QString::fromStdString(c.text);
    switch (c.style & BS_TYPEMASK) {
    case BS_OWNERDRAW:
        return new CPictureButton(text, parent);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: {
        auto* box = new QCheckBox(text, parent);
        box->setProperty(kManualCheckProperty, (c.style & BS_TYPEMASK) == BS_CHECKBOX);
        FillWithDialogColour(box);
        return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(text, parent);
        radio->setAutoExclusive(false); // groups follow WS_GROUP (the dialog sets them up)
        radio->setProperty(kManualCheckProperty, (c.style & BS_TYPEMASK) == BS_RADIOBUTTON);
        FillWithDialogColour(radio);
        return radio;
    }
    case BS_GROUPBOX: {
        auto* group = new QGroupBox(text, parent);
        group->setFocusPolicy(Qt::NoFocus);
        // The controls inside the frame are its siblings, not its children, so the group box must
        // let clicks through to them.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    default: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false); // Enter is the dialog's business
        button->setDefault((c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return button;
    }
    }
}

QWidget* MakeEdit(const DialogControl& c, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(c.text), parent);
    edit->setFrame((c.style & WS_BORDER) != 0);
    // The low two bits hold the alignment as one value; what is neither right nor centre counts as
    // left.
    const std::uint32_t align = c.style & 0x3u;
    edit->setAlignment((align == ES_RIGHT    ? Qt::AlignRight
                        : align == ES_CENTER ? Qt::AlignHCenter
                                             : Qt::AlignLeft) |
                       Qt::AlignVCenter);
    edit->setReadOnly((c.style & ES_READONLY) != 0);
    return edit;
}

QWidget* MakeStatic(const DialogControl& c, QWidget* parent) {
    const std::uint32_t type = c.style & SS_TYPEMASK;
    if (type == SS_BLACKFRAME || type == SS_BLACKRECT) {
        auto* frame = new QFrame(parent);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        // The frame's line is drawn in WindowText and the filled rectangle in Window, so black in
        // both roles serves either type.
        pal.setColor(QPalette::Window, Qt::black);
        frame->setPalette(pal);
        if (type == SS_BLACKFRAME) {
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
        } else {
            frame->setAutoFillBackground(true);
        }
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    auto* label = new QLabel(parent);
    if (type == SS_ICON) {
        // The template carries the icon's number as text: "12" loads icon 12, and text that is no
        // number gives 0.
        const int iconId = std::atoi(c.text.c_str());
        const QIcon icon = LoadIconResource(iconId);
        label->setPixmap(icon.pixmap(QSize(32, 32)));
        label->setAccessibleName(QStringLiteral("Icon"));
        return label;
    }
    label->setTextFormat(Qt::PlainText);
    // This label has no buddy control to jump to, so the '&' marks are taken out rather than
    // shown.
    label->setText(WithoutMnemonic(QString::fromStdString(c.text)));
    label->setAlignment((type == SS_RIGHT    ? Qt::AlignRight
                         : type == SS_CENTER ? Qt::AlignHCenter
                                             : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(type != SS_LEFTNOWORDWRAP);
    FillWithDialogColour(label);
    return label;
}

QWidget* MakeCombo(const DialogControl&, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    return combo;
}

// Runs ahead of each lookup and registration and does its work once. The keys must be lower case,
// since names are lowered before they are looked up.
void RegisterBuiltIns() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    auto& classes = Classes();
    classes.emplace("button", MakeButton);
    classes.emplace("edit", MakeEdit);
    classes.emplace("static", MakeStatic);
    classes.emplace("combobox", MakeCombo);
}

// The window whose message map hears the control: the nearest ancestor with a handle object.
CWnd* NotifyTarget(QWidget* control) {
    // Starts at the parent, so a control that has a CWnd of its own still reports to the window
    // around it.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (CWnd* wnd = CWnd::FromHandle(w)) {
            return wnd;
        }
    }
    return nullptr;
}

void Notify(QWidget* control, unsigned code) {
    if (CWnd* target = NotifyTarget(control)) {
        target->OnCommand(code, ControlId(control));
    }
}

QString TitleCase(const QString& caption) {
    // Picture-button captions are resource names ("HELP"); a screen reader says "Help".
    if (caption.size() <= 2 || caption.toUpper() != caption) {
        return caption;
    }
    return caption.left(1) + caption.mid(1).toLower();
}

} // namespace

// Drops a single '&' and turns a pair into one: "&Save && exit" gives "Save & exit". A lone '&' at
// the end is dropped too.
QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

void RegisterControlClass(std::string_view name, ControlFactory factory) {
    RegisterBuiltIns();
    // Assignment replaces an entry of the same name, which is how a program's class takes the
    // place of a built-in one.
    Classes()[Lower(name)] = std::move(factory);
}

bool IsControlClassRegistered(std::string_view name) {
    RegisterBuiltIns();
    return Classes().count(Lower(name)) != 0;
}

int ControlId(const QWidget* widget) {
    if (!widget) {
        return -1;
    }
    const QVariant id = widget->property(kIdProperty);
    return id.isValid() ? id.toInt() : -1;
}

std::uint32_t ControlStyle(const QWidget* widget) {
    return widget ? static_cast<std::uint32_t>(widget->property(kStyleProperty).toULongLong()) : 0;
}

// Changes the stored style only; the widget's focus policy stays as AdoptControl set it.
void SetControlTabStop(QWidget* widget, bool tabStop) {
    const std::uint32_t style = ControlStyle(widget);
    widget->setProperty(kStyleProperty, static_cast<qulonglong>(tabStop ? style | WS_TABSTOP
                                                                        : style & ~WS_TABSTOP));
}

QWidget* CreateControl(const DialogControl& control, QWidget* parent) {
    RegisterBuiltIns();
    const auto it = Classes().find(Lower(control.className));
    if (it == Classes().end()) {
        return nullptr;
    }
    QWidget* widget = it->second(control, parent);
    // A factory may return null; that goes back to the caller just as an unknown class does.
    if (widget) {
        AdoptControl(widget, control);
    }
    return widget;
}

// Expects a widget that already shows its first text: the signals are connected after that, so
// building a control raises no EN_CHANGE.
void AdoptControl(QWidget* widget, const DialogControl& control) {
    widget->setProperty(kIdProperty, control.id);
    widget->setProperty(kStyleProperty, static_cast<qulonglong>(control.style));
    auto* list = qobject_cast<QComboBox*>(widget);
    if (list && control.cx > 0 && control.cy > 0) {
        // As in the old templates, a drop-down list's height is that of the box with its list
        // dropped down: the box itself is as high as its font needs, the rest holds items.
        const int boxHeight = std::min(control.cy, list->sizeHint().height());
        widget->setGeometry(control.x, control.y, control.cx, boxHeight);
        const int itemHeight = std::max(1, list->fontMetrics().height());
        // With a height of 100, a box of 20 and a font height of 16 this gives (100 - 20) / 16 = 5
        // rows. A template height no larger than the box leaves 0, which is raised to 1.
        list->setMaxVisibleItems(std::max(1, (control.cy - boxHeight) / itemHeight));
    } else if (control.cx > 0 && control.cy > 0) {
        widget->setGeometry(control.x, control.y, control.cx, control.cy);
    } else {
        // Without a full size, as for an icon, the widget takes the size of its content and only
        // the position comes from the template.
        widget->adjustSize();
        widget->move(control.x, control.y);
    }
    if (!control.accessibleName.empty()) {
        widget->setAccessibleName(QString::fromStdString(control.accessibleName));
    }
    widget->setEnabled((control.style & WS_DISABLED) == 0);

    const bool tabStop = (control.style & WS_TABSTOP) != 0;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { Notify(edit, EN_CHANGE); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!qobject_cast<QGroupBox*>(widget)) {
            button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }
        if (auto* picture = qobject_cast<CPictureButton*>(button);
            picture && control.accessibleName.empty()) {
            // Only when the template names nothing for the screen reader; a name given there has
            // been set above and stays.
            picture->setAccessibleName(TitleCase(picture->text()));
        }
        QObject::connect(button, &QAbstractButton::clicked, button, [button](bool checked) {
            if (button->property(kManualCheckProperty).toBool()) {
                // Qt has already flipped the mark when clicked arrives, so it is flipped back
                // before the program hears of the click. setChecked does not emit clicked, so this
                // does not call itself.
                button->setChecked(!checked); // the program sets the check itself
            }
            Notify(button, BN_CLICKED);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        // activated comes from the user's choice only, unlike currentIndexChanged, so SetCurSel
        // raises no notice.
        QObject::connect(combo, &QComboBox::activated, combo, [combo] {
            NoteTextChange(combo);
            Notify(combo, CBN_SELCHANGE);
        });
    } else if (!control.text.empty() && !qobject_cast<QLabel*>(widget) &&
               widget->metaObject() != &QFrame::staticMetaObject) {
        // Labels are left out because their factory has set the text without '&' marks. The
        // metaObject test leaves out a plain QFrame but not classes derived from it that have a
        // metaobject of their own.
        widget->setProperty("text", QString::fromStdString(control.text));
    }
    if ((control.style & WS_VISIBLE) == 0) {
        // An explicit hide is needed, or the child would appear together with its parent.
        widget->hide();
    } else {
        widget->show();
    }
}
