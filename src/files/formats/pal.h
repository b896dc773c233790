#pragma once

#include "files/format.h"

// Palettes. Read as JASC text and as 768 raw 6-bit components; written as text.
Format_test Detect_PAL;
Format_loader Load_PAL;
Format_saver Save_PAL;
