#pragma once

#include "core/picture/block.h"
#include "draw/figures.h"

/// Lays the source, but for its transparent pixels, on a quadrilateral of a target that is all of the transparent
/// colour. The corners lie on the edges of pixels, at most `Max_image_side` apart along each axis, and may be outside
/// the target. Where the quadrilateral folds over itself, one fold hides the other.
void Map_brush_into_quad(Const_block_view source, Color transparent, const Quad& corners, Block_view target);
