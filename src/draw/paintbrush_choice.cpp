#include "draw/paintbrush_choice.h"

#include "screen/menu/buttons.h"
#include "screen/operation_state.h"

void Select_paintbrush_shape(Paintbrush_kind shape)
{
    Paintbrush_shape = shape;
    Refresh_paintbrush_button_icon();

    if (Paintbrush_shape_before_fill) Paintbrush_shape_before_fill = shape;
    if (Current_operation == Operation_id::Flood_fill) {
        Paintbrush_shape = Paintbrush_kind::Point;
    } else if (Current_operation == Operation_id::Colorpicker) {
        Paintbrush_shape_before_colorpicker = shape;
        Paintbrush_shape = Paintbrush_kind::None;
    }
}
