#pragma once

#include "core/geometry.h"
#include "core/settings/effect_settings.h"

// Changing the pattern of the sieve. Cells outside the part in use stay as they are.

inline Size Sieve_size()
{
    return {Sieve_width, Sieve_height};
}

/// One of the current skin's patterns, which are all of the largest size.
Sieve_cells Sieve_preset(int preset);
void Load_sieve_preset(int preset);

void Invert_sieve_pattern();

/// What leaves at one edge comes back at the other.
void Scroll_sieve(Point shift);

/// Each side is held to 1 to `Max_sieve_side`. The cells that come into use get `fill`.
void Resize_sieve(Size size, bool fill);

/// Takes the shape of the brush's top-left part.
void Take_sieve_from_brush();

/// Makes the pattern a brush in the fore and back colours, and the one to paint with. The cursor is erased.
void Transfer_sieve_to_brush();
