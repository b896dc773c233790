#pragma once

// The tools that change a whole area at once: flood fill, colour replacement, and scrolling the picture.

void Fill_1_0();
void Fill_2_0();

void Replace_1_0();
void Replace_2_0();

/// The left button shifts the current layer, the right one all of them. What leaves at one edge comes back at the
/// other.
void Scroll_12_0();
void Scroll_12_5();
void Scroll_0_5();
