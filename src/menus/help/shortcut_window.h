#pragma once

#include "core/input/shortcut_id.h"

/// Lets the user change the two keys of a shortcut, and leaves the mouse cursor as it found it.
/// Only flashes for an id that cannot have keys.
void Window_set_shortcut(Shortcut_id id);
