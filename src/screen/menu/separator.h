#pragma once

/// Lets the bar between the normal and the magnified view follow the pointer until the mouse buttons are released.
void Drag_magnifier_separator();
