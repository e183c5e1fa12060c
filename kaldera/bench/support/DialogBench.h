#pragma once

#include "CDialog.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

// Helpers of the tool dialog benchmarks. Each benchmark program links this library for its
// main(): the offscreen platform (unless another is asked for), the window classes, and
// message boxes answered at once.

// The edit control id of dialog.
QLineEdit* BenchEdit(CDialog& dialog, int id);

// Replaces the text of edit control id of dialog by typing text, as a user does.
void TypeIntoField(CDialog& dialog, int id, const char* text);

// Reports the run as keystrokes: perIteration of them in each iteration, with the time of one.
void CountKeystrokes(benchmark::State& state, int perIteration);
