#pragma once

// The bare floor of a paint's samples: std::sin, std::cos and std::tan of every whole x from
// xFrom up to xTo - 1 into values (xTo - xFrom entries), one function after the other. Each
// call is written out, without a call through a function pointer or std::function and
// without any write beside the array, and the file is compiled with -O2.
void BareTrigSamples(int xFrom, int xTo, double* values);
