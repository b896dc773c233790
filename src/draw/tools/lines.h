#pragma once

// The tools that paint straight lines with the paintbrush. A figure of several lines goes on with the button that
// began it, ends with any other, and is one undo step.

void Line_12_0();
void Line_12_5();
void Line_0_5();

/// Connected lines. The middle two also draw the sides of a polygon.
void K_line_12_0();
void K_line_12_6();
void K_line_0_6();
void K_line_12_7();

void Polygon_12_0();
void Polygon_12_9();

/// A polygon that also follows the hand while the button is held.
void Polyform_12_0();
void Polyform_12_8();
void Polyform_0_8();

/// Lines from one centre.
void Centered_lines_12_0();
void Centered_lines_12_3();
void Centered_lines_0_3();
void Centered_lines_12_7();
void Centered_lines_0_7();
