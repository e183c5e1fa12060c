#pragma once

// The shared number and text routines the plot draws with.
#include "AppSettings.h"
#include "MathText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringTable.h"
