#pragma once

#include "files/format.h"

// SCx: raw pixels or bit planes, after a palette of 6-bit components.
Format_test Detect_SCx;
Format_loader Load_SCx;
Format_saver Save_SCx;
