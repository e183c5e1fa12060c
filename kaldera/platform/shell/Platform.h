#pragma once

// Sets the layer up inside a running QApplication: fonts, built-in control classes, artwork,
// accessibility. Idempotent. Tests call it after constructing their QApplication;
// CWinApp::Run calls it for the program.
void InitPlatform();
