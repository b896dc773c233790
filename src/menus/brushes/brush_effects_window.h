#pragma once

/// Offers every transformation of the brush, and runs the chosen one once the window has closed.
void Button_Brush_FX();
