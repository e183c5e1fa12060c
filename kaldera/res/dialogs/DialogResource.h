#pragma once

#include "DialogTemplate.h"

// Registers a dialog template with the program when the resources are loaded. Each file of
// res/dialogs defines its templates as
//   static const CDialogResource kSomeDialog{DialogTemplate{...}};
// and the resource library is linked as objects, so every file's templates are present.
struct CDialogResource {
    explicit CDialogResource(const DialogTemplate& dialog) { RegisterDialogTemplate(dialog); }
};
