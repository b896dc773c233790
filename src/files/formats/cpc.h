#pragma once

#include "files/format.h"

// The video memory of the Amstrad CPC, in the screen mode whose pixels have the shape of the program's own.
Format_saver Save_CPC;
