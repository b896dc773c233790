/*
 * Edits a copy of the smooth effect's weights, either cell by cell or by choosing a preset. The
 * preset buttons and the input fields share that local matrix, and a preset refreshes the fields
 * through `show_matrix`. OK stores the matrix and switches the effect on; Cancel drops it.
 */
#include "menus/effects/smooth_window.h"

#include "core/settings/effect_settings.h"
#include "draw/effects.h"
#include "menus/dialog.h"
#include "screen/gui_text.h"

namespace {

constexpr int Matrix_side = 3;
constexpr int Max_weight = 99;

constexpr Smooth_weights Smooth_default_matrices[] = {
    {{{1, 2, 1}, {2, 4, 2}, {1, 2, 1}}},
    {{{1, 3, 1}, {3, 9, 3}, {1, 3, 1}}},
    {{{0, 1, 0}, {1, 2, 1}, {0, 1, 0}}},
    {{{2, 3, 2}, {3, 1, 3}, {2, 3, 2}}},
};

/// Calls `visit(column, row)`, row after row.
void For_each_cell(auto&& visit)
{
    for (int row = 0; row < Matrix_side; ++row) {
        for (int column = 0; column < Matrix_side; ++column) visit(column, row);
    }
}

Window_button& Add_preset_button(Point at, const Smooth_weights& preset)
{
    Window_button& button = Window_add_button(Rect_at(at, {27, 27}), "");
    For_each_cell([&](int column, int row) {
        // Each weight gets the room of one glyph, which suffices because the presets hold single
        // digits.
        Window_print(at + Point{2 + Glyph_side * column, 2 + Glyph_side * row}, std::to_string(preset[column][row]));
    });
    return button;
}

Window_hotspot& Add_weight_field(Point at, std::uint8_t& weight)
{
    Window_hotspot& field = Window_add_input_field(at, 2);
    // The action keeps references to the field and the weight, so both must outlive the dialog.
    // The weight belongs to the matrix in `Open_smooth_menu`, which lasts until `Run_dialog` has
    // returned.
    field.action = [&] {
        int value = weight;
        Edit_number(field, value, 0, Max_weight);
        // Nothing is lost in the cast, as the limits 0 and 99 fit in a byte.
        weight = static_cast<std::uint8_t>(value);
    };
    return field;
}

}  // namespace

void Open_smooth_menu()
{
    Smooth_weights matrix = Smooth_matrix;
    // The pointers are null until the fields are added further down, so `show_matrix` must not be
    // called before that. The preset buttons may refer to it earlier, since their actions run in
    // the dialog.
    const Window_hotspot* fields[Matrix_side][Matrix_side] = {};
    const auto show_matrix = [&] {
        For_each_cell([&](int column, int row) { Show_number(*fields[column][row], matrix[column][row]); });
    };

    Open_titled_window({142, 109}, "Smooth");
    Add_cancel_button({82, 59, 53, 14});
    Add_ok_button({82, 88, 53, 14});

    Window_draw_double_frame({6, 17, 130, 37});
    Point at{11, 22};
    for (const Smooth_weights& preset : Smooth_default_matrices) {
        Add_preset_button(at, preset).action = [&, preset] {
            matrix = preset;
            show_matrix();
        };
        at.x += 31;
    }

    Window_draw_double_frame({6, 58, 69, 45});
    For_each_cell([&](int column, int row) {
        fields[column][row] = &Add_weight_field({10 + 21 * column, 62 + 13 * row}, matrix[column][row]);
    });
    show_matrix();

    const auto apply = [&] {
        Smooth_matrix = matrix;
        // Cleared first, so that the toggle ends with the effect on even if it was on before.
        Smooth_mode = false;
        Toggle_smooth_mode();
    };
    Run_dialog(
        {.help = {Menu_button_id::Effects, "SMOOTH"}, .own_shortcut = Shortcut_id::Smooth_menu, .on_confirm = apply});
}
