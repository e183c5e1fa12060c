#pragma once

namespace textwin {

// How the bytes of a text are turned into characters.
enum class TTextEncoding { Utf8, Cp437 };

} // namespace textwin
