#pragma once

#include "files/format.h"

// PCX. Read with packed pixels, with bit planes and in true colour; written in runs, with 256 colours.
Format_test Detect_PCX;
Format_loader Load_PCX;
Format_saver Save_PCX;
