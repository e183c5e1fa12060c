#pragma once

#include "ToolIds.h"

// Calculus > Chain Rule; also IDC_INITIAL_X and IDC_INCREMENT.
constexpr int IDD_CHAIN_RULE = 114;
constexpr unsigned long HELP_CHAIN_RULE = 2000;

// The numbers of F(X) = A(BX^c + DX^e + F)^g.
constexpr int IDC_CHAIN_A = 107;
constexpr int IDC_CHAIN_B = 108;
constexpr int IDC_CHAIN_C = 109;
constexpr int IDC_CHAIN_D = 110;
constexpr int IDC_CHAIN_E = 112;
constexpr int IDC_CHAIN_F = 115;
constexpr int IDC_CHAIN_G = 116;
// F and F' at Initial X, and at Initial X + Increment.
constexpr int IDC_CHAIN_VALUE = 111;
constexpr int IDC_CHAIN_DERIVATIVE = 119;
constexpr int IDC_CHAIN_NEXT_VALUE = 120;
constexpr int IDC_CHAIN_NEXT_DERIVATIVE = 121;
