#pragma once

#include "files/format.h"

/// Checks the picture, asks the user what the file is to hold, and writes it. The answers are offered again next time.
Format_saver Save_C64;
