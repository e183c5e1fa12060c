#pragma once

#include <functional>
#include <string>

// Sets the layer up inside a running QApplication: fonts, built-in control classes, artwork,
// accessibility. Idempotent. Tests call it after constructing their QApplication;
// CWinApp::Run calls it for the program.
void InitPlatform();

// Runs action once control is back in the event loop, after the work under way (a paint pass
// of a window, with its children and the hand-over to the screen) has finished.
void PostToEventLoop(std::function<void()> action);

// The desktop entry (<name>.desktop) of the program, so that desktops match its windows to
// the entry's name and icon.
void SetDesktopEntryName(const std::string& name);
