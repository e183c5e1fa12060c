#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kStaticTextProperty = "kalderaStaticText";

// A painted static text: read like a label.
class CStaticTextAccessible : public QAccessibleWidget {
public:
    explicit CStaticTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString value = widget()->property("text").toString();
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? value : widget()->accessibleName();
        case QAccessible::Value:
            return value;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kStaticTextProperty).toBool()) {
        return new CStaticTextAccessible(widget);
    }
    return nullptr;
}

} // namespace

void MarkAsStaticText(QWidget* widget) {
    if (widget) {
        widget->setProperty(kStaticTextProperty, true);
    }
}

bool IsStaticText(const QWidget* widget) {
    return widget &&
           (qobject_cast<const QLabel*>(widget) || widget->property(kStaticTextProperty).toBool());
}

void LabelControl(QWidget* label, QWidget* control) {
    if (!label || !control) {
        return;
    }
    QString text;
    if (auto* plain = qobject_cast<QLabel*>(label)) {
        plain->setBuddy(control);
        text = plain->text();
    } else {
        text = label->property("text").toString();
    }
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    control->setAccessibleDescription(text.trimmed());
}

void AnnounceTextChange(QWidget* widget) {
    // Qt's own controls announce their changes; painted statics need it done for them.
    if (!widget || !widget->property(kStaticTextProperty).toBool()) {
        return;
    }
    if (widget->accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QAccessibleValueChangeEvent valueChanged(widget, widget->property("text"));
    QAccessible::updateAccessibility(&valueChanged);
}

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
}
