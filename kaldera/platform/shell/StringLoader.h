#pragma once

#include <functional>
#include <string>

// The layer shows strings of the program's string table (menu prompts, the idle text of the
// status bar) without knowing it: the program hands in its loader.
void SetStringLoader(std::function<std::string(int id)> loader);
// The string with id; empty when there is no loader or no such string.
std::string LoadLayerString(int id);
