#pragma once

#include "files/format.h"

/// Checks the picture, and asks the user what the file is to hold. The answers are offered again next time.
Format_save_preparation Prepare_C64_save;

/// Writes what the user last asked for, of a picture that passed the preparation.
Format_saver Save_C64;
