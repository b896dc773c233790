#pragma once

/// Sets the layout of the tool bar's palette and the RGB levels, and leads on to the excluded colours and the shades.
void Button_Secondary_palette();
