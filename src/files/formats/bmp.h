#pragma once

#include "files/format.h"

// Windows bitmaps. Read at 1, 4 and 8 bits a pixel, plain or in runs, and at 16, 24 and 32; written plain at 8.
Format_test Detect_BMP;
Format_loader Load_BMP;
Format_saver Save_BMP;
