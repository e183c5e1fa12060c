#pragma once

// SIGTERM (the session ends) and SIGHUP (the terminal goes) end the program as File > Exit
// does: open modal dialogs and message boxes are cancelled, then the main window closes, so
// the program ends its normal way (the application object writes its settings). The signal
// handler only wakes the event loop; the work is done there. CWinApp::Run installs it.
void InstallEndSignals();

// True while an end signal closes the main window: what runs then (the main window's
// OnDestroy) must not wait for the user, since the session is going.
bool EndSignalClosing();
