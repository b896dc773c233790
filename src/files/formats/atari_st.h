#pragma once

#include "files/format.h"

// Screens of the Atari ST: NEOchrome, Degas and packed Degas. All are 320 by 200 in 16 colours, so a picture is cut
// or padded to that size, and a colour keeps its low four bits.
Format_test Detect_NEO, Detect_PI1, Detect_PC1;
Format_loader Load_NEO, Load_PI1, Load_PC1;
Format_saver Save_NEO, Save_PI1, Save_PC1;
