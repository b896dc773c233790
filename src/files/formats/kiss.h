#pragma once

#include "files/format.h"

// KiSS palettes (KCF) and pictures (CEL). Both have an old form for 16 colours, and one with a header for more.
Format_test Detect_KCF, Detect_CEL;
Format_loader Load_KCF, Load_CEL;
Format_saver Save_KCF, Save_CEL;
