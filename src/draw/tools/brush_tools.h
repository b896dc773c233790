#pragma once

#include "core/paintbrush.h"
#include "screen/operation_state.h"

// The tools that grab or transform the brush. Once done, they leave the user drawing freehand with it.

/// Makes freehand drawing the tool, with the brush in one of its two shapes. Leaves the cursor as it found it.
void Start_drawing_with_brush(Paintbrush_kind shape);

void Brush_12_0();
void Brush_12_5();
void Brush_0_5();

void Polybrush_12_8();

/// Starts one of the three transforms, in place of any other interruption. The cursor must be off the screen.
void Begin_brush_transform(Operation_id transform);

void Rotate_brush_12_0();
void Rotate_brush_1_5();
void Rotate_brush_0_5();
void Rotate_brush_2_5();

void Stretch_brush_12_0();
void Stretch_brush_1_7();
void Stretch_brush_0_7();
void Stretch_brush_2_7();

void Distort_brush_0_0();
void Distort_brush_1_0();
void Distort_brush_2_0();
void Distort_brush_1_8();
void Distort_brush_2_8();
void Distort_brush_1_9();
void Distort_brush_0_9();
