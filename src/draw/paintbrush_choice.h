#pragma once

#include "core/paintbrush.h"

#include <optional>

// Some tools work with a shape of their own, and keep the user's here until they end.
extern std::optional<Paintbrush_kind> Paintbrush_shape_before_fill;  ///< For as long as the fill button is down.
extern Paintbrush_kind Paintbrush_shape_before_lasso;
extern Paintbrush_kind Paintbrush_shape_before_colorpicker;

/// Makes a shape the user's, and shows it on the paintbrush button. Under the flood fill and the colour picker it takes
/// effect when the tool ends. The cursor must be off the screen.
void Select_paintbrush_shape(Paintbrush_kind shape);
