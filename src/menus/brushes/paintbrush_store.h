#pragma once

#include "core/paintbrush.h"

// Putting the current paintbrush or brush by, and taking it back. Whatever makes one current needs the cursor erased.

/// Of a brush, a preset keeps the shape of the top-left part. False, with the preset as it was, under a tool that has
/// put the paintbrush aside.
bool Copy_paintbrush_to_preset(int preset);
void Restore_paintbrush_preset(int preset);
bool Paintbrush_matches_preset(int preset);

/// A small mono brush is stored as a paintbrush. The slot ends up empty under a tool that has put the paintbrush aside,
/// and when memory is short, which flashes.
void Store_brush(int slot);

/// Centres the handle. False for an empty slot.
bool Restore_brush_container_slot(int slot);

/// The part of a slot's thumbnail that is in use.
Const_block_view Thumbnail_of(const Brush_container_slot& slot);

/// Makes a built-in shape current, at about the size of the current paintbrush.
void Choose_built_in_shape(Paintbrush_kind shape);
