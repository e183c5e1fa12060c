#pragma once

#include "ToolIds.h"

// Misc > Base Conversion.
constexpr int IDD_BASE_CONVERSION = 146;
constexpr unsigned long HELP_BASE_CONVERSION = 2002;

// One field per base, and the labels in front of them.
constexpr int IDC_BASE_DEC = 107;
constexpr int IDC_BASE_HEX = 108;
constexpr int IDC_BASE_OCT = 109;
constexpr int IDC_BASE_BIN = 110;
constexpr int IDC_BASE_DEC_LABEL = 111; // 112 HEX, 113 OCT, 114 BIN
constexpr int IDC_BASE_CLEAR = 99;
