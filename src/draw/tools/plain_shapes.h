#pragma once

// Rectangles, circles and ellipses, as an outline of paintbrush stamps or filled. The stack holds a `Drag`.

/// A rectangle has no preview but the crossing lines at its two corners.
void Rectangle_12_0();
void Rectangle_12_5();
void Empty_rectangle_0_5();
void Filled_rectangle_0_5();

void Circle_12_0();
void Circle_12_5();
void Empty_circle_0_5();
void Filled_circle_0_5();

void Ellipse_12_0();
void Ellipse_12_5();
void Empty_ellipse_0_5();
void Filled_ellipse_0_5();
