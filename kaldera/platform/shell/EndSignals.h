#pragma once

// SIGTERM (the session ends) and SIGHUP (the terminal goes) end the program as File > Exit
// does: open modal dialogs and message boxes are cancelled, then the main window closes, so
// the program ends its normal way (the application object writes its settings). The signal
// handler only wakes the event loop; the work is done there. CWinApp::Run installs it.
void InstallEndSignals();
