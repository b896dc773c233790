#include "app/operation_table.h"

#include "screen/menu/status_bar.h"
#include "screen/operation_state.h"

#include <initializer_list>

namespace {

using Op = Operation_id;

/// The states of the mouse buttons that a handler serves, as a bit for each `Mouse_button`.
enum Buttons { Up = 1 << No_button, Left = 1 << Left_button, Right = 1 << Right_button, Either = Left | Right };

/// `Operation_entry::hide_cursor` and `Operation_entry::fast_mouse`.
enum Flag { Hide = 1, Fast = 2 };

struct Handler_definition {
    Operation_id operation;
    Buttons buttons;
    int depth;
    void (*handler)();
    int flags = 0;
};

const std::initializer_list<Handler_definition> Handler_definitions{};

void Define_operation_handler(const Handler_definition& definition)
{
    const Operation_entry entry{definition.handler, (definition.flags & Hide) != 0, (definition.flags & Fast) != 0};
    for (const Mouse_button button : {No_button, Left_button, Right_button}) {
        if ((definition.buttons & 1 << button) != 0) Operation[definition.operation][button][definition.depth] = entry;
    }
}

}  // namespace

void Setup_operation_table()
{
    for (Operation_cells& cells : Operation) {
        for (auto& depths : cells) depths.fill({Print_coordinates});
    }
    for (const Handler_definition& definition : Handler_definitions) Define_operation_handler(definition);
    Colorpicker_color = -1;
}
