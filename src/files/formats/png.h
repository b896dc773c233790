#pragma once

#include "files/format.h"

// PNG is read at every depth and written with 256 colours. A private chunk holds the colour-cycling ranges.

Format_test Detect_PNG;
Format_loader Load_PNG;
Format_saver Save_PNG;
