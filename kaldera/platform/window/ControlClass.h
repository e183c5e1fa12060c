#pragma once

#include "DialogTemplate.h"

#include <cstdint>
#include <functional>
#include <string_view>

class QString;
class QWidget;

// Control classes by name (case-insensitive), as dialog templates name them. The built-in
// classes are "button", "edit", "static" and "combobox"; the program registers its own
// (e.g. "customstatic") and may replace a built-in one. A factory makes the widget for one
// template control as a child of parent; the layer then places it (control.x .. in pixels
// already), sets its id, text, visibility and accessible name and wires its notifications:
// - QLineEdit: EN_CHANGE after every text change, the modified flag;
// - QAbstractButton: BN_CLICKED on click;
// - QComboBox: CBN_SELCHANGE on the user's choice;
// - any other widget: its text is its "text" property (Q_PROPERTY) if it has one.
using ControlFactory = std::function<QWidget*(const DialogControl& control, QWidget* parent)>;

void RegisterControlClass(std::string_view name, ControlFactory factory);
bool IsControlClassRegistered(std::string_view name);

// Creates a control of a template; control's position and size are pixels here. Returns
// nullptr when the class is unknown.
QWidget* CreateControl(const DialogControl& control, QWidget* parent);

// The control id of a widget the layer created (-1 when it has none).
int ControlId(const QWidget* widget);
// Its style as the template gave it (0 for widgets of no template), and WS_TABSTOP set or
// cleared, as a radio button's check moves the tab stop of its group.
std::uint32_t ControlStyle(const QWidget* widget);
void SetControlTabStop(QWidget* widget, bool tabStop);
// Wires a widget made elsewhere as control id of parent (what CreateControl does after the
// factory).
void AdoptControl(QWidget* widget, const DialogControl& control);

// A control's text as shown: '&' marks the mnemonic and is dropped, "&&" is one '&'
// ("&Zoom in" -> "Zoom in").
QString WithoutMnemonic(const QString& text);
