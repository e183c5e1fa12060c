#pragma once

#include "StringIds.h"

#include <span>

// The program's string table. Each text has its own storage for the whole run, so texts
// loaded one after another stay valid together.

// The text of string id; an empty text (never null) for an id the table does not hold.
const char* LoadResString(unsigned id);

// Whether the table holds id.
bool HasResString(unsigned id);

struct CStringEntry {
    unsigned id;
    const char* text;
};

// Every entry, in ascending id order.
std::span<const CStringEntry> StringTableEntries();
