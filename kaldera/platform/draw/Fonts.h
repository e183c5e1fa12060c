#pragma once

#include "GdiObjects.h"

class QFont;
class QPaintDevice;

// Loads the program's faces from the Debian fonts-dejavu-core files, so that text metrics
// are the same on every machine. Safe to call more than once; false when a file is missing
// (Qt then falls back to another sans-serif face).
bool LoadProgramFonts();

// The family every program face maps to ("MS Sans Serif", "Helv" and any other request).
const char* ProgramFontFamily();

// The Qt font for a request whose height and width are already in pixels of device
// (height > 0: cell height; < 0: character height; width 0: natural proportions).
QFont MakeQFont(const CFont& request, int deviceHeight, int deviceWidth,
                const QPaintDevice* device);

// The font of dialogs and controls: face and point size of a template.
QFont DialogFont(const char* face, int pointSize);
