#pragma once

// A gradient shape is dragged like a plain one, and a second press says how the gradient lies in it.

/// The second drag is the vector that the gradient runs along.
void Grad_rectangle_12_0();
void Grad_rectangle_12_5();
void Grad_rectangle_0_5();
void Grad_rectangle_0_7();
void Grad_rectangle_12_7();
void Grad_rectangle_12_9();
void Grad_rectangle_0_9();

/// The second press places the light. A shape begun with the right button is filled with the back colour at once.
void Grad_circle_12_0();
void Grad_circle_12_6();
void Grad_circle_0_6();
void Grad_circle_12_8();
void Grad_ellipse_12_0();
void Grad_ellipse_12_6();
void Grad_ellipse_0_6();
void Grad_ellipse_12_8();
void Grad_circle_or_ellipse_0_8();
