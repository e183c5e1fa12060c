#pragma once

#include <QString>

class QWidget;

// Texts that change while the user works, heard without moving the focus.
//
// Screen readers read a window's static texts only when asked; by themselves they speak the
// control that has the focus, and notifications. So when the program changes the texts of the
// active window (the results after a keystroke, a status line after a button press), the
// changes are collected, and once they pause for SpeakDelayMs() they are told in the
// window's order as one message: the announcer, a notification that is never shown, takes the
// message as its name and announces that it shows.
//
// A text is told as "label: text" when it has a spoken label (SetSpokenLabel), else as its
// text; empty texts and texts no different from what was last told are left out. Changes
// made while the window is not shown (a dialog's set-up) are not told, and nothing is
// gathered while no assistive technology is active (AssistiveTechnology.h): no one listens.

// Notes a change of the text of a static text (a plain label or a widget marked as static
// text; AnnounceTextChange calls it), of a field the program writes while the focus is
// elsewhere (a result shown in a field, told by the field's name), or of the entry a
// drop-down list shows (the user's choice, which the list's own events leave unheard).
void NoteTextChange(QWidget* text);
// The label a changed text is told with ("X1" for the text beside "X1:").
void SetSpokenLabel(QWidget* text, const QString& label);
// Takes back the change of text noted last, as if it had been told (a status bar's idle
// prompt coming back, which is no news).
void ForgetTextChange(QWidget* text);
// Leaves a text's changes untold (cells of a grid, which the grid tells itself).
void SetTextChangesUntold(QWidget* text);
// Tells message at once (nothing for an empty message).
void Announce(const QString& message);
// The announcer: its accessible interface is a notification named by the last message.
QWidget* Announcer();

// How long changes must pause before they are told.
int SpeakDelayMs();
// Tests: tells every pending change now.
void SpeakPendingChanges();
