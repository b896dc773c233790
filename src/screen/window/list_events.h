#pragma once

#include "screen/window/controls.h"

// What the window's poll hands on to its lists. Each gives the number of the control to report, or `No_control`.

/// For a press, new or held, that `control` of the top window has taken.
int Follow_press_in_lists(int control, bool is_new_press);

/// For `Key`, which is used up when it moves a selection.
int Offer_key_to_lists();
