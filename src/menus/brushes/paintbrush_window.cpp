/*
 * Shows a grid of cells, presets first and container slots after them, beside a dropdown of
 * built-in shapes. Each cell gets two actions: taking its content changes the current paintbrush
 * and ends the dialog, while setting it stores the current one, redraws the cell and leaves the
 * window open. The storing and restoring itself is done by the functions of the paintbrush store.
 */
#include "menus/brushes/paintbrush_window.h"

#include "menus/brushes/paintbrush_store.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"

namespace {

constexpr int Cells_per_row = 12;
constexpr Point Sample_inset{2, 2};

/// In the order of `Paintbrush_kind`.
constexpr const char* Shape_names[]{"Round",  "Square", "Horizontal", "Vertical", "Slash",     "Antislash",
                                    "Random", "Cross",  "Plus",       "Diamond",  "Sieve Rnd", "Sieve Sqr"};

/// The presets come first, and the slots of the container fill the last row.
Rect Cell_area(int cell)
{
    // Cell 13 is in column 1 of row 1, so it starts at x 13 + 24 = 37 and y 27 + 25 = 52.
    return {13 + 24 * (cell % Cells_per_row), 27 + 25 * (cell / Cells_per_row), 20, 20};
}

void Draw_preset(Rect cell, int preset, bool highlighted)
{
    // The white goes down before the sample, which would otherwise be painted over.
    if (highlighted) Window_fill_rectangle({cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2}, MC_White);
    Window_draw_paintbrush_sample(cell.origin() + Sample_inset, preset);
}

void Draw_brush_container_slot(Point at, int slot)
{
    const Brush_container_slot& stored = Brush_container[slot];
    const bool empty = stored.shape == Paintbrush_kind::Empty_slot;
    // The full square is cleared first, because a smaller thumbnail would not cover the one shown
    // before.
    Window_fill_rectangle(Rect_at(at, Paintbrush_sample_size), empty ? MC_Window : MC_Light);
    if (empty) return;

    // Recoloured in a copy, so that the slot keeps its own pixel values.
    Image_buffer shown(Thumbnail_of(stored));
    for (Color& pixel : shown.pixels) {
        const Color silhouette = pixel != 0 ? MC_Black : MC_Light;
        // The pixels of a brush are looked up in the colour map stored with it. Those of a sprite
        // just tell set from unset.
        pixel = Is_brush_shape(stored.shape) ? stored.colormap[pixel] : silhouette;
    }
    // Centres the thumbnail: one that is 5 pixels narrower than the sample gets 2 on its left.
    const Point margin{(Paintbrush_sample_side - shown.width) / 2, (Paintbrush_sample_side - shown.height) / 2};
    Window_draw_bitmap(at + margin, shown.view());
}

/// A plain click takes what the cell holds; the right button's popup sets it.
void Add_cell(Rect area, auto take, auto set)
{
    // The popup belongs to the right button, so `No_choice` is read as the plain click and the
    // value of "Set" as the wish to store.
    Window_add_dropdown(area, "", {.popup_width = 28, .button_mask = Right_button}, {{1, "Set"}}).action = [=] {
        Top_window().result_value == No_choice ? take() : set();
    };
}

void Add_shape_dropdown()
{
    Window_dropdown& shapes =
        Window_add_dropdown({216, 158, 84, 14}, "Preset...", {.has_arrow = true, .opens_upward = true});
    shapes.choices = Numbered_choices(Shape_names);
    shapes.action = [] {
        // The number of the choice is cast straight to the kind, so a name that changes places
        // would select another shape.
        Choose_built_in_shape(static_cast<Paintbrush_kind>(Top_window().result_value));
        End_dialog(Dialog_answer::Confirmed);
    };
}

void Add_preset_cell(int preset)
{
    const Rect area = Cell_area(preset);
    const auto take = [=] {
        Restore_paintbrush_preset(preset);
        End_dialog(Dialog_answer::Confirmed);
    };
    const auto set = [=] {
        // Drawn highlighted without a comparison, as the preset has just been made from the
        // current paintbrush. After a refusal the cell stays as it is.
        if (Copy_paintbrush_to_preset(preset)) Draw_preset(area, preset, true);
    };
    Add_cell(area, take, set);
    // Each preset is compared by itself, so several equal ones can be highlighted together.
    Draw_preset(area, preset, Paintbrush_matches_preset(preset));
}

void Add_container_cell(int slot)
{
    const Rect area = Cell_area(Paintbrush_preset_count + slot);
    const auto take = [=] {
        // A click on an empty slot leaves the window open.
        if (Restore_brush_container_slot(slot)) End_dialog(Dialog_answer::Confirmed);
    };
    const auto set = [=] {
        Store_brush(slot);
        // Redrawn whatever came of storing, since a slot may have become empty.
        Draw_brush_container_slot(area.origin() + Sample_inset, slot);
    };
    Add_cell(area, take, set);
    Draw_brush_container_slot(area.origin() + Sample_inset, slot);
}

}  // namespace

void Button_Paintbrush_menu()
{
    // Held until the function returns, because the cells change the current paintbrush while the
    // dialog is still running.
    const Cursor_lifted lifted;
    Open_titled_window({310, 180}, "Paintbrush menu");
    Window_draw_double_frame({8, 21, 294, 132});
    Add_cancel_button({10, 158, 67, 14});
    Add_shape_dropdown();
    for (int preset = 0; preset < Paintbrush_preset_count; ++preset) Add_preset_cell(preset);
    for (int slot = 0; slot < Brush_container_size; ++slot) Add_container_cell(slot);

    Run_dialog({.help = {Menu_button_id::Paintbrush}, .own_shortcut = Button_shortcut(Menu_button_id::Paintbrush)});
    Release_menu_button(Menu_button_id::Paintbrush);
}
