#pragma once

// Sends every context-menu request inside a dialog (right mouse button, the menu key,
// Shift+F10) to that dialog's OnContextMenu with the control it was made on. Installed once,
// by the first dialog built.
void EnsureContextMenuRoute();
