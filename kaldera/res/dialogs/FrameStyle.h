#pragma once

// Frame-style bits of the framed static control (the low bits of a customstatic template
// style), for the templates that place framed statics and the painter that draws them. Only the low
// 9 bits are used. Any of FS_MATHTEXT, FS_RAISED and FS_SUNKEN also outlines the control in black.
constexpr unsigned FS_MATHTEXT = 0x01;   // DrawMathText, centred, in the control's font
constexpr unsigned FS_RAISED = 0x02;     // raised 3-D frame
constexpr unsigned FS_SUNKEN = 0x04;     // sunken 3-D frame (only without FS_RAISED)
constexpr unsigned FS_LEFT = 0x08;       // plain text on the left: the default, no effect
constexpr unsigned FS_CENTER = 0x10;     // plain text centred
constexpr unsigned FS_RIGHT = 0x20;      // plain text right-aligned, 10-pixel margin
constexpr unsigned FS_INSET = 0x40;      // raised frame with a sunken frame inside
constexpr unsigned FS_ETCHED = 0x80;     // etched frame
constexpr unsigned FS_SMALLMATH = 0x100; // DrawMathText, centred, in a small "Helv" font
constexpr unsigned FS_USED_BITS = 0x1FF;
