#pragma once

#include "core/color/palette.h"
#include "draw/figures.h"

// The figures as the tools use them. Each works in picture coordinates, keeps inside the view, shows in the magnifier
// too, and marks the screen. A preview changes only the screen, and its erasure puts the picture back.
// A line never includes its first point.

void Preview_point(Point point, Color color);
void Preview_line(Point from, Point to, Color color);
void Preview_curve(const Curve& curve, Color color);
void Preview_circle(const Circle& circle, Color color);
void Preview_ellipse(const Ellipse& ellipse, Color color);

/// Inverts the screen, so that a second call takes it back.
void Preview_line_xor(Point from, Point to);

/// Shows the inverse of the picture as it was after the last change, however often it passes over a pixel.
void Preview_line_xorback(Point from, Point to);

void Erase_line_preview(Point from, Point to);
void Erase_curve_preview(const Curve& curve);
void Erase_circle_preview(const Circle& circle);
void Erase_ellipse_preview(const Ellipse& ellipse);

/// Stamp the paintbrush at every point. A slow figure shows its progress.
void Trace_line_permanent(Point from, Point to, Color color);
void Trace_curve_permanent(const Curve& curve, Color color);
void Trace_empty_rectangle(Rect area, Color color);
void Trace_empty_circle_permanent(const Circle& circle, Color color);
void Trace_empty_ellipse_permanent(const Ellipse& ellipse, Color color);

/// Paint every pixel through the drawing modes, without the paintbrush. No preview may be left within their bounds.
void Trace_filled_rectangle(Rect area, Color color);
void Trace_filled_circle(const Circle& circle, Color color);
void Trace_filled_ellipse(const Ellipse& ellipse, Color color);
