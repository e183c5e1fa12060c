#pragma once

// The program's own dialogs besides the tools.
constexpr int IDD_ABOUT = 100;  // File > About KALDERA
constexpr int IDD_BANNER = 164; // the start-up banner
