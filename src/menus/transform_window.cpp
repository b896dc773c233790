/*
 * Runs the window that mirrors, turns or resizes the picture, then applies the choice.
 * Transform_window only collects input: its buttons store a transform and close the dialog, while
 * its fields and unit list edit a Resize_request. Button_Transform_menu then reads both from the
 * window object and changes the picture once the dialog has ended. The unit and the proportion
 * lock are kept at file level, so they carry over to the next opening.
 */
#include "menus/transform_window.h"

#include "core/input/shortcuts.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/text.h"
#include "menus/dialog.h"
#include "menus/picture_transform.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/picture_area.h"
#include "screen/window/message_boxes.h"

#include <utility>

namespace {

struct Transform_button {
    Rect area;
    const char* label;
    Key_code shortcut;  ///< The label's first letter, if any.
    Picture_transform transform;
};

// The escapes are the horizontal arrows, the vertical ones, and the degree sign.
constexpr Transform_button Transform_buttons[]{
    {{17, 125, 27, 14}, "X\035", 'x', Picture_transform::Mirror_x},
    {{17, 140, 27, 14}, "Y\022", 'y', Picture_transform::Mirror_y},
    {{69, 125, 37, 14}, "-90\260", No_key, Picture_transform::Turn_clockwise},
    {{107, 125, 37, 14}, "+90\260", No_key, Picture_transform::Turn_anticlockwise},
    {{69, 140, 75, 14}, "180\260", No_key, Picture_transform::Turn_half},
    {{80, 86, 60, 14}, "RESIZE", 'r', Picture_transform::Resize},
};

// Ties an input field to one number of the request: the axis selects a Size_ratio, and the member
// pointer selects its new or old part. This lets show_fields() and edit() treat all four fields
// alike.
struct Size_field {
    Point at;
    Axis axis;
    int Size_ratio::*part;
};

constexpr Size_field Size_fields[]{
    {{45, 43}, Axis::X, &Size_ratio::new_part},
    {{89, 43}, Axis::X, &Size_ratio::old_part},
    {{45, 58}, Axis::Y, &Size_ratio::new_part},
    {{89, 58}, Axis::Y, &Size_ratio::old_part},
};
constexpr int Field_digits = 4;

bool Proportions_are_locked = true;
Size_unit Last_unit = Size_unit::Pixels;

// The actions of the window's controls capture `this`, so the object must stay in place until
// run() returns.
class Transform_window {
public:
    /// Nothing when the user cancels.
    std::optional<Picture_transform> run()
    {
        build();
        // The shortcut for a right click on the Adjust button also cancels the window.
        const auto handler = [](int) {
            const Shortcut_id own = Button_shortcut(Menu_button_id::Adjust, Right_button);
            if (Key_matches_shortcut(Key, own)) End_dialog(Dialog_answer::Cancelled);
        };
        Run_dialog({.help = {Menu_button_id::Adjust, "PICTURE TRANSFORM"}, .handler = handler});
        // Only a transform button sets this, so any other way out leaves it empty.
        return chosen_;
    }

    // Still valid after run(), because the request belongs to this object and not to the dialog.
    Size requested_size() const { return request_.size(); }

private:
    void build();
    void add_unit_dropdown();
    bool is_editable(const Size_field& field) const;
    void show_fields() const;
    void edit(const Size_field& field, const Window_hotspot& input);

    Resize_request request_{Main_image_size(), Last_unit};
    std::optional<Picture_transform> chosen_;
    // Filled by build() and read by show_fields(). The pointers are kept while more controls are
    // added, so a hotspot must not move in memory once created.
    std::vector<std::pair<Size_field, const Window_hotspot*>> fields_;
};

void Draw_frames_and_labels()
{
    Window_draw_double_frame({5, 15, 205, 91});
    Window_print_label({87, 19}, "Resize");
    Window_print_label({51, 34}, "New");
    Window_print_label({96, 34}, "Old");
    Window_print_label({30, 44}, "X:");
    Window_print_label({80, 44}, ":");
    Window_print_label({30, 59}, "Y:");
    Window_print_label({80, 59}, ":");
    Window_print_label({44, 75}, "Lock proportions");
    Window_draw_double_frame({5, 110, 55, 49});
    Window_print_label({9, 114}, "Mirror");
    Window_draw_double_frame({64, 110, 85, 49});
    Window_print_label({84, 114}, "Rotate");
}

void Transform_window::build()
{
    Open_titled_window({215, 165}, "Picture transform");
    Draw_frames_and_labels();

    Add_cancel_button({154, 140, 54, 14});
    for (const Transform_button& button : Transform_buttons) {
        // A shortcut is the first letter of its label, so letter 1 is underlined; 0 stands for
        // none.
        const int underlined = button.shortcut != No_key ? 1 : 0;
        // Capturing the button by reference is sound because the table is static and outlives the
        // window.
        Window_add_button(button.area, button.label, underlined, button.shortcut).action = [this, &button] {
            chosen_ = button.transform;
            End_dialog(Dialog_answer::Confirmed);
        };
    }
    Add_check_box({28, 72, 13, 13}, Proportions_are_locked, 'l');
    add_unit_dropdown();
    for (const Size_field& field : Size_fields) {
        Window_hotspot& input = Window_add_input_field(field.at, Field_digits);
        input.action = [this, &field, &input] { edit(field, input); };
        fields_.emplace_back(field, &input);
    }
    // Comes after the loop, since it prints only the fields already listed in fields_.
    show_fields();
}

void Transform_window::add_unit_dropdown()
{
    // The labels are padded to seven characters each, so a newly shown one covers the whole of the
    // previous one.
    const std::vector<Dropdown_choice> units{{Number_of(Size_unit::Pixels), "Pixels "},
                                             {Number_of(Size_unit::Percent), "Percent"},
                                             {Number_of(Size_unit::Ratio), "Ratio  "}};
    // The search cannot miss: Last_unit starts as Pixels and is later set only from this list's
    // own numbers.
    const std::string& label = std::ranges::find(units, Number_of(Last_unit), &Dropdown_choice::number)->label;
    Window_add_dropdown({128, 50, 69, 11}, label, {.display_choice = true, .has_arrow = true}, units).action = [this] {
        // Remembered at once, so the unit persists even if the window is then cancelled.
        Last_unit = static_cast<Size_unit>(Top_window().result_value);
        request_.change_unit(Last_unit);
        show_fields();
    };
}

bool Transform_window::is_editable(const Size_field& field) const
{
    // The old size is a fact of the picture in pixels and percent. Only as a ratio are both
    // numbers the user's to choose.
    return field.part == &Size_ratio::new_part || request_.unit() == Size_unit::Ratio;
}

void Transform_window::show_fields() const
{
    for (const auto& [field, input] : fields_) {
        // Pads on the left to four places, so 64 becomes two spaces and 64, and wipes out a longer
        // number printed there before.
        const std::string text = Format("%*d", Field_digits, request_.shown(field.axis).*field.part);
        const Color ink = is_editable(field) ? MC_Black : MC_Dark;
        Window_print_truncated(Input_field_origin(*input), text, Field_digits, ink, MC_Light);
    }
}

void Transform_window::edit(const Size_field& field, const Window_hotspot& input)
{
    if (!is_editable(field)) return;
    // Works on a copy, so an abandoned edit leaves the request as it was.
    Size_ratio typed = request_.shown(field.axis);
    // The lower limit of 1 keeps both parts of a ratio from becoming zero.
    if (!Edit_number(input, typed.*field.part, 1, Max_typed_side)) return;
    request_.enter(field.axis, typed, Proportions_are_locked);
    // Redraws every field, because with locked proportions one entry can change the other axis
    // too.
    show_fields();
}

}  // namespace

void Button_Transform_menu()
{
    const Cursor_lifted lifted;
    Transform_window window;
    const std::optional<Picture_transform> transform = window.run();
    // The button also stands for the scrolling tool.
    if (Operation_before_interrupt != Operation_id::Scroll) Release_menu_button(Menu_button_id::Adjust);
    // Checked after the button has been released, which has to happen on Cancel as well.
    if (!transform) return;

    // On failure only the warning appears; the modification is not finished as a completed step.
    if (!Transform_picture(*transform, window.requested_size())) return Warn_not_enough_memory();
    Refresh_magnifier_button();
    Redraw_picture_area();
    Finish_modification();
}
