/*
 * Lets the user pick from a dropdown in one gesture: the popup opens while a mouse button is held,
 * the choice under the pointer is highlighted, and releasing the button takes it.
 * `Dropdown_run_popup` opens a window of its own, so the drawing and the pointer test both use
 * coordinates within the popup. `Draw_choices` and `Choice_under_mouse` must agree on the layout:
 * rows of `Glyph_side` units, the first at y = 2.
 */
#include "core/text.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/drawing.h"
#include "screen/window/events.h"
#include "screen/window/window.h"

namespace {

// The popup window is larger than its box by this much, to the right and below.
constexpr Size Shadow{3, 4};

void Draw_frame(Size box)
{
    Window_fill_rectangle({0, 0, 1, box.height}, MC_Black);
    Window_draw_raised_frame({1, 0, box.width - 1, box.height});
    Window_fill_rectangle({0, box.height, Shadow.width, 1}, MC_Black);
    // For a box of 50 by 36 this strip runs from x 3 to the window's full width of 53, and the one
    // on the right starts at y 4. The strips one unit thick complete the black outline where the
    // shadow is set back.
    Window_fill_rectangle({Shadow.width, box.height, box.width, Shadow.height}, MC_Black);
    Window_fill_rectangle({box.width, 0, 1, Shadow.height}, MC_Black);
    Window_fill_rectangle({box.width, Shadow.height, Shadow.width, box.height - Shadow.height}, MC_Black);
}

void Draw_choices(const std::vector<Dropdown_choice>& choices, Size box, const Dropdown_choice* highlighted)
{
    Window_fill_rectangle({2, 1, box.width - 3, box.height - 2}, MC_Light);
    Point at{3, 2};
    for (const Dropdown_choice& choice : choices) {
        // What is printed beyond the popup would stay on the screen after it.
        const std::string label = Truncated(choice.label, box.width / Glyph_side);
        // Choices are compared by address, so only one is highlighted even if two have the same
        // label.
        if (&choice == highlighted) {
            Window_fill_rectangle(Rect_at(at, {box.width - 5, Glyph_side}), MC_Dark);
            Window_print(at, label, MC_White, MC_Dark);
        } else {
            Window_print(at, label);
        }
        at.y += Glyph_side;
    }
}

const Dropdown_choice* Choice_under_mouse(const std::vector<Dropdown_choice>& choices, Size box)
{
    if (!Window_mouse_in_rect({2, 2, box.width - 3, box.height - 4})) return nullptr;
    // The area tested is exactly as high as the rows, which keeps the index within the list: three
    // choices give 0 to 2. With no choices it has no height, and this is not reached.
    return &choices[(Mouse_in_window().y - 2) / Glyph_side];
}

}  // namespace

std::optional<int> Dropdown_run_popup(const Window_dropdown& dropdown, Point origin)
{
    const Size box{dropdown.style.popup_width != 0 ? dropdown.style.popup_width : dropdown.area.width,
                   Glyph_side * static_cast<int>(dropdown.choices.size()) + 4};
    // Opening upward puts the lower edge of the box at the top of the dropdown.
    const int top = dropdown.area.y + (dropdown.style.opens_upward ? -box.height : dropdown.area.height);
    Open_popup_window(origin + Point{dropdown.area.x * Menu_factor_X, top * Menu_factor_Y},
                      {box.width + Shadow.width, box.height + Shadow.height});
    Draw_frame(box);

    // A popup that was moved to stay on the screen may lie under the pointer, yet a plain click chooses nothing.
    const Point pressed_at = Mouse_position();
    bool moved = false;
    const Dropdown_choice* choice = nullptr;
    // Each outer round redraws the choices once; the inner loop polls until the highlight would
    // change or the button is released.
    do {
        const Dropdown_choice* const highlighted = choice;
        Erase_mouse_cursor();
        Draw_choices(dropdown.choices, box, highlighted);
        Draw_mouse_cursor();
        do {
            Poll_input();
            moved = moved || Mouse_position() != pressed_at;
            choice = moved ? Choice_under_mouse(dropdown.choices, box) : nullptr;
        } while (choice == highlighted && Mouse_K != No_button);
    } while (Mouse_K != No_button);

    Close_top_window();
    // The choice belongs to the dropdown and not to the popup, so it is still there after the
    // window has closed.
    return choice ? std::optional(choice->number) : std::nullopt;
}
