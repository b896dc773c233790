#pragma once

// The tools that take a colour or a place from the picture, and then give the interrupted tool back.

void Colorpicker_12_0();
void Colorpicker_1_1();
void Colorpicker_2_1();
void Colorpicker_0_1();

void Rightclick_colorpick_0_1();

void Magnifier_12_0();

/// Switches the magnifier on around the pointer, and redraws. The cursor must be off the screen.
void Open_magnifier_at_pointer();

/// Ends however many interruptions are under way: their buttons are released, and the last real tool is back with its
/// paintbrush. The cursor must be off the screen.
void Return_to_interrupted_tool();
