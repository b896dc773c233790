#pragma once

#include "files/format.h"

// IFF. Read as ILBM (bit planes, with the Amiga's special modes) and as PBM (a byte a pixel); written as PBM.
// The transparent colour of a file is the program's `Back_color`.
Format_test Detect_LBM;
Format_loader Load_LBM;
Format_saver Save_LBM;
