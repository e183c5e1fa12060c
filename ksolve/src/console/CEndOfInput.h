#pragma once

namespace ksolve {

// Raised when a number is still needed but the input has ended; the program then stops
// with status 1 and writes nothing more.
class CEndOfInput {};

} // namespace ksolve
