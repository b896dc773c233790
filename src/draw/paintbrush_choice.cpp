/*
 * Records the user's choice of paintbrush while letting the flood fill and the colour picker keep
 * their own shape.
 */
#include "draw/paintbrush_choice.h"

#include "screen/menu/buttons.h"
#include "screen/operation_state.h"

std::optional<Paintbrush_kind> Paintbrush_shape_before_fill;
Paintbrush_kind Paintbrush_shape_before_lasso = Paintbrush_kind::Round;
Paintbrush_kind Paintbrush_shape_before_colorpicker = Paintbrush_kind::Round;

void Select_paintbrush_shape(Paintbrush_kind shape)
{
    Paintbrush_shape = shape;
    // Comes before the tool's own shape is put back, while the chosen one is current.
    Refresh_paintbrush_button_icon();

    // Only a shape already being kept is replaced; an empty one stays empty.
    if (Paintbrush_shape_before_fill) Paintbrush_shape_before_fill = shape;
    if (Current_operation == Operation_id::Flood_fill) {
        Paintbrush_shape = Paintbrush_kind::Point;
    } else if (Current_operation == Operation_id::Colorpicker) {
        Paintbrush_shape_before_colorpicker = shape;
        Paintbrush_shape = Paintbrush_kind::None;
    }
}
