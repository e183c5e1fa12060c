#pragma once

// The shared number and text routines the plot draws with.
#include "MathText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "RunSettings.h"
#include "StringTable.h"
