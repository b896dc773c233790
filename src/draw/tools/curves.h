#pragma once

// Bezier curves. Both kinds begin as a line that is dragged from the start to the end.

void Curve_34_points_1_0();
void Curve_34_points_2_0();
void Curve_34_points_1_5();
void Curve_34_points_2_5();

/// The left button moves the nearer of the two control points, and the right one paints.
void Curve_4_points_0_5();
void Curve_4_points_1_9();
void Curve_4_points_2_9();

/// A second drag pulls the middle of the curve along, and its release paints.
void Curve_3_points_0_5();
void Curve_3_points_12_11();
void Curve_3_points_0_11();
