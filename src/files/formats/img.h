#pragma once

#include "files/format.h"

// IMG: a header, the palette, and then the pixels as they lie in memory.
Format_test Detect_IMG;
Format_loader Load_IMG;
Format_saver Save_IMG;
