#pragma once

/// Offers the presets, the brush container and the built-in shapes. The right button stores into a cell instead.
void Button_Paintbrush_menu();
