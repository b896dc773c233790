#include "draw/paintbrush_choice.h"

#include "screen/menu/buttons.h"
#include "screen/operation_state.h"

void Select_paintbrush_shape(Paintbrush_kind shape)
{
    Paintbrush_shape = shape;
    Refresh_paintbrush_button_icon();

    if (Current_operation == Operation_id::Flood_fill) {
        Paintbrush_shape_before_fill = shape;
        Paintbrush_shape = Paintbrush_kind::Point;
    } else if (Current_operation == Operation_id::Replace_color) {
        Paintbrush_shape_before_fill = shape;  // Or the end of the tool would bring the older shape back.
    } else if (Current_operation == Operation_id::Colorpicker) {
        Paintbrush_shape_before_colorpicker = shape;
        Paintbrush_shape = Paintbrush_kind::None;
    }
}
