#pragma once

#include "ToolIds.h"

// Calculus > Trapezoidal Rule and Calculus > Simpson Rule: one layout, the integrand's
// fraction fields a .. n among them.
constexpr int IDD_TRAPEZOIDAL = 156;
constexpr unsigned long HELP_TRAPEZOIDAL = 2013;
constexpr int IDD_SIMPSON = 102;
constexpr unsigned long HELP_SIMPSON = 2012;

constexpr int IDC_PARTITIONS = 50;      // n
constexpr int IDC_INTEGRAL_SIGN = 51;   // the picture button showing the integral sign
constexpr int IDC_LOWER_LIMIT = 107;    // a
constexpr int IDC_UPPER_LIMIT = 108;    // b
constexpr int IDC_PARTITION_LIST = 118; // the drop-down list of the points Xi
constexpr int IDC_POINT_VALUE = 132;    // F(Xi)
constexpr int IDC_WEIGHTED_VALUE = 133; // mF(Xi)
constexpr int IDC_SOLUTION = 134;
// The error strip made at run time (trapezoidal rule only) carries the id of the coefficient
// field c; the program reaches it through its object only.
constexpr int IDC_ERROR_STRIP = 167;
