#pragma once

#include "files/format.h"

// GIF is the program's own format. Each image of a file is a layer, and extensions hold the comment,
// the colour-cycling ranges and, in a safety backup, the picture's own path.

Format_test Detect_GIF;
Format_loader Load_GIF;
Format_saver Save_GIF;
