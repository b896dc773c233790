#pragma once

// The tools that paint as the pointer moves. They read the fore or the back colour anew for every stamp.

/// Continuous: lines join the positions.
void Freehand_mode1_1_0();
void Freehand_mode1_2_0();
void Freehand_mode1_1_2();
void Freehand_mode1_2_2();

/// Discontinuous: single stamps, spaced by `Airbrush_delay`.
void Freehand_mode2_1_0();
void Freehand_mode2_2_0();
void Freehand_mode2_1_2();
void Freehand_mode2_2_2();
void Freehand_mode12_0_2();

/// One stamp for each click.
void Freehand_mode3_1_0();
void Freehand_Mode3_2_0();
void Freehand_mode3_0_1();

void Airbrush_1_0();
void Airbrush_2_0();
void Airbrush_12_2();
void Airbrush_0_2();
