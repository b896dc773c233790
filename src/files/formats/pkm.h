#pragma once

#include "files/format.h"

// PKM: a palette of 6-bit components, typed fields, and pixels whose runs are marked by two rare colours.
// One of the fields is the program's `Back_color`.
Format_test Detect_PKM;
Format_loader Load_PKM;
Format_saver Save_PKM;
