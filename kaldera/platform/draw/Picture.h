#pragma once

#include <string>

class CWnd;

// Pictures of a window's client area as it is drawn on screen, at its current size, children
// (such as a caption strip) included.

enum class PictureFormat { Png, Svg };

// The format a file name asks for: SVG for a name ending in ".svg" (any case), else PNG.
PictureFormat PictureFormatOfFile(const std::string& path);

// Writes the picture to path: PNG with the screen's pixels, or SVG with the drawing's lines,
// areas and texts as vector shapes. The file is written beside its name and renamed once
// complete, so a failed write (unwritable folder, full disk) leaves nothing under that name
// and an earlier file there as it was. A name of something that is not a file (a device, a
// named pipe, a socket) is refused and left as it is; a symbolic link to a file is written
// through. Returns whether the file was written.
bool SaveWindowPicture(CWnd& wnd, const std::string& path, PictureFormat format);

// Puts the picture on the clipboard as an image.
void CopyWindowPicture(CWnd& wnd);

// The standard save dialog for a picture (PNG or SVG chosen by file type); returns the
// chosen file name with its extension, or an empty name after Cancel.
std::string ShowSavePictureDialog(CWnd* owner);
