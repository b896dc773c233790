#pragma once

/// Chooses the skin, the interface font and the look of the pointer. The selected skin lends the screen its colours.
void Button_Skins();
