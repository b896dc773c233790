#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

/// The next stamp is the first of a smearing stroke, which only lifts pixels.
extern bool Smear_start;

/// Paints the current paintbrush, with its handle at a point of the picture, through the drawing modes and inside
/// the view. The colour brush keeps its own colours in a left-button stroke. The single-point shape only shows.
void Apply_paintbrush(Point at, Color color);

/// Show the paintbrush in the fore colour on the screen alone, and put the picture back.
/// Neither does anything while a mouse button is held.
void Preview_paintbrush(Point at);
void Erase_paintbrush_preview(Point at);
