#pragma once

namespace ksolve {

class CSolverConsole;

// CHAIN: tables of f(x) = a(bx^c + dx^e + K)^n and of f'(x) by the chain rule.
int RunChain(CSolverConsole& io);

} // namespace ksolve
