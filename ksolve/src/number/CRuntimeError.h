#pragma once

#include <cstdint>

namespace ksolve {

// An arithmetic fault, or output that could not be written, ends the program with
// "Runtime error NNN at hhhh:hhhh.".
// The location word only tells the raising routines apart; it is not a real address.
class CRuntimeError {
public:
    static constexpr int DiskWriteError = 101;
    static constexpr int DivisionByZero = 200;
    static constexpr int Overflow = 205;
    static constexpr int InvalidOperation = 207;

    CRuntimeError(int code, std::uint16_t location) : m_code(code), m_location(location) {}

    int Code() const { return m_code; }
    std::uint16_t Location() const { return m_location; }

private:
    int m_code;
    std::uint16_t m_location;
};

} // namespace ksolve
