#include "Profile.h"
#include "ProfileText.h"

#include <gtest/gtest.h>
