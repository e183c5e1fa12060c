#pragma once

#include <string>
#include <string_view>

// The profile (INI) file of the program, with the semantics of the old profile calls:
// section and key names match without regard to case; reading an integer takes the leading
// decimal number of the value (0 when there is none) and gives the default when the file,
// the section or the key is missing; writing creates the file, the section and the key as
// needed, replaces an existing value and keeps every other line of the file as it was.
// Sections are written as "[NAME]", entries as "KEY=value".
//
// A file name without '/' lives in the user's configuration folder ($XDG_CONFIG_HOME, by
// default ~/.config). The file is replaced atomically (a temporary file renamed over it), so a
// crash or a full disk never leaves it half written. A missing, unreadable or garbled file
// gives the defaults; a read-only one is left alone and the write reports failure. Files of
// any size are read and updated; a UTF-8 byte-order mark at the start is kept.

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);
// The value text of the key, or defaultValue when missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName);
// Returns false when the file could not be written (nothing then changed on disk), or when
// section or key is empty or holds a line break, '[' ']' (section) or '=' (key).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName);

// False when the file is there but cannot be read (no plain file, no permission, larger than
// the memory the program may take): reading then gives the defaults and writing leaves the
// file alone. A missing file is readable (it gives the defaults and is created by a write).
bool ProfileFileReadable(std::string_view fileName);

// False when a write would be refused now: the file is there but unreadable or read-only,
// or its folder (where that is missing, the nearest folder above it, under which a write
// creates it) takes no new files. A full disk shows only when writing.
bool ProfileFileWritable(std::string_view fileName);

// Removes the temporary files that writes of programs no longer running (killed while they
// wrote) left beside the file; those of running writers stay. Files of the earlier form
// "<file>.XXXXXX", which name no writer, go once they are a minute old.
void RemoveStaleTemporaryFiles(std::string_view fileName);

// The full path of a profile file name as above.
std::string ProfilePath(std::string_view fileName);
