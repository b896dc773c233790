#pragma once

#include "files/format.h"

// XPM, a picture as C source. It is read through SDL_image.
Format_saver Save_XPM;
