/*
 * Lets the user choose the picture size, the video mode and the pixel scaling in one dialog, and
 * applies them together on confirmation. The mode list keeps its top line and highlighted line
 * separately, and their sum is the chosen mode; mouse, scroller and keys all change them through
 * one function that also redraws. A right click on a mode also derives the picture size from it. A
 * second entry point skips the dialog and goes straight to mode 0 with simple pixels.
 */
#include "menus/resolution_window.h"

#include "core/arithmetic.h"
#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"
#include "core/text.h"
#include "draw/picture_operations.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/view.h"

#include <algorithm>

namespace {

constexpr int Side_digits = 4;
constexpr int Largest_side = 9999;

constexpr int List_lines = 10;
constexpr int Last_line = List_lines - 1;
constexpr Rect List_area{38, 86, 225, (List_lines * Glyph_side)};

// Relies on `Unsupported` being the last rating; the colour table and the stepping through the
// ratings both use this count.
constexpr int Rating_count = Number_of(Mode_rating::Unsupported) + 1;

constexpr Enum_array<Pixel_scaler, const char*, Pixel_scaler_count> Scaler_labels{
    {"Normal    (1x1)", "Wide      (2x1)", "Tall      (1x2)", "Double    (2x2)", "Triple    (3x3)", "Wide2     (4x2)",
     "Tall2     (2x4)", "Quadruple (4x4)"}};

int Mode_count()
{
    return static_cast<int>(Video_mode.size());
}

std::string Aspect_label(Size size)
{
    constexpr Size Ratios[]{{4, 3}, {16, 9}, {16, 10}, {192, 145}, {3, 2}, {5, 3}, {5, 4}, {25, 16}};
    for (const Size ratio : Ratios) {
        // Comparing cross products needs no division and accepts exact ratios only: 640 x 480
        // matches 4:3, as 640 * 3 and 480 * 4 are both 1920.
        if (size.width * ratio.height == size.height * ratio.width) return Format("%d:%d", ratio.width, ratio.height);
    }
    return {};
}

std::string Describe_mode(const Video_mode_entry& mode)
{
    const std::string size = Format("%4d %4d", mode.size.width, mode.size.height);
    return size +
           (mode.fullscreen ? Format(" Fullscreen %7s", Aspect_label(mode.size).c_str()) : "   Window          ");
}

Rect Rating_button(Point at)
{
    return Rect_at(at, {13, 7});
}

Rect Rating_button_of_line(int line)
{
    return Rating_button({17, List_area.y + line * Glyph_side});
}

void Draw_rating(Rect button, Mode_rating rating)
{
    const Enum_array<Mode_rating, Color, Rating_count> colors{{MC_White, MC_Light, MC_Dark, MC_Black}};
    // Leaves a margin of 2 on each side of the 13 x 7 button, so its border remains.
    Window_fill_rectangle({button.x + 2, button.y + 2, 9, 3}, colors[rating]);
}

void Draw_legend_entry(int x, Mode_rating rating, std::string_view meaning)
{
    const Rect button = Rating_button({x, 170});
    Window_draw_button(button, "", 0, /*clickable=*/false);
    Draw_rating(button, rating);
    Window_print_label({x + 14, button.y}, meaning);
}

void Draw_labels()
{
    Window_draw_double_frame({8, 17, 195, 33});
    Window_print_label({12, 21}, "Picture size:");
    Window_print_label({12, 37}, "Width:");
    Window_print_label({108, 37}, "Height:");
    Window_print_label({12, 57}, "Pixel size:");

    Window_draw_double_frame({8, 72, 283, 110});
    Window_draw_sunken_frame({37, 84, 228, 84});
    Window_fill_rectangle({38, 85, 226, 82}, MC_Black);
    Window_print_label({16, 76}, "OK");
    Window_print_label({55, 76}, "X    Y");
    Window_print_label({120, 76}, "Win / Full");
    Window_print_label({219, 76}, "Ratio");

    Draw_legend_entry(16, Mode_rating::Perfect, {&Best_mode_glyph, 1});
    Draw_legend_entry(48, Mode_rating::Ok, "OK");
    Draw_legend_entry(88, Mode_rating::Imperfect, "Imperfect");
    Draw_legend_entry(182, Mode_rating::Unsupported, "Unsupported");
}

/// The list of video modes. Unlike the lists of the window kit, its highlight stays on its line when it scrolls.
class Mode_list {
public:
    int selection() const { return first_ + line_; }

    /// `on_right_click` follows the selection of a line with the right button.
    void add_list(std::function<void()> on_right_click)
    {
        // This action and the others of the list hold a pointer to the object, which has to stay
        // in place until the dialog is over.
        Window_add_hotspot(List_area).action = [this, right_click = std::move(on_right_click)] {
            const int line = (Mouse_in_window().y - List_area.y) / Glyph_side;
            // Ignores the empty space below a short list, and a repeated click on the highlighted
            // line unless it is a right click, which still has to set the picture size.
            if (line >= Mode_count() || (line == line_ && Mouse_K != Right_button)) return;
            // Comes before `right_click`, which reads the new selection.
            show(first_, line);
            if (Mouse_K == Right_button) right_click();
            Ignore_rest_of_press();
        };
        scroller_ = &Window_add_vertical_scroller({271, 85}, 81, Mode_count(), List_lines, 0);
        scroller_->action = [this] { show(scroller_->position, line_); };
    }

    void add_rating_buttons()
    {
        // The buttons belong to lines, not modes; a click finds its mode through the current
        // `first_`.
        for (int line = 0; line < shown_lines(); ++line)
            Window_add_button(Rating_button_of_line(line), "").action = [this, line] { step_rating(line); };
    }

    void center_on(int mode)
    {
        // Aims for the fifth line: mode 20 puts mode 16 on top. Near the ends the list can't
        // scroll that far, and the highlight moves off that line instead: mode 2 is on the third.
        const int first = std::clamp(mode - Last_line / 2, 0, scroller_->last_position());
        show(first, mode - first);
    }

    void answer_key()
    {
        const int bottom = shown_lines() - 1;
        switch (Key) {
        // The highlight moves within the visible lines first; at the edge it stays there and the
        // list scrolls under it.
        case SDLK_UP: line_ > 0 ? show(first_, line_ - 1) : show(first_ - 1, 0); break;
        case SDLK_DOWN: line_ < bottom ? show(first_, line_ + 1) : show(first_ + 1, bottom); break;
        case SDLK_HOME: show(0, 0); break;
        // The number of modes is too high for a top line on purpose; `show` stops at the last
        // position.
        case SDLK_END: show(Mode_count(), bottom); break;
        // The first press goes to the top line, further ones scroll by nine, so that one line
        // remains in view: from 20 to 11, mode 20 moves from the top to the bottom line.
        case SDLK_PAGEUP: show(line_ > 0 ? first_ : first_ - Last_line, 0); break;
        case SDLK_PAGEDOWN: show(line_ < bottom ? first_ : first_ + Last_line, bottom); break;
        default: return;
        }
        // Marks the key as used. Other keys return above and leave it for the rest of the dialog.
        Key = No_key;
    }

private:
    static int shown_lines() { return std::min(List_lines, Mode_count()); }

    /// Scrolls as near to `first` as the list allows.
    void show(int first, int line)
    {
        Window_move_scroller(*scroller_, first);
        // Reads the position back, since the scroller may have stopped short of `first`;
        // `draw_line` would otherwise index outside the modes.
        first_ = scroller_->position;
        line_ = line;
        for (int each = 0; each < shown_lines(); ++each) draw_line(each);
    }

    void draw_line(int line) const
    {
        const Video_mode_entry& mode = Video_mode[first_ + line];
        // Unsupported modes remain selectable and are only printed in a darker colour.
        const bool usable = mode.rating != Mode_rating::Unsupported;
        const Point at = List_area.origin() + Point{0, line * Glyph_side};
        Draw_rating(Rating_button_of_line(line), mode.rating);
        if (line == line_) {
            Window_print(at, Describe_mode(mode), usable ? MC_White : MC_Light, MC_Dark);
        } else {
            Window_print(at, Describe_mode(mode), usable ? MC_Light : MC_Dark, MC_Black);
        }
    }

    void step_rating(int line) const
    {
        Video_mode_entry& mode = Video_mode[first_ + line];
        // Entries for a window have no rating to change.
        if (!mode.fullscreen) return;
        const int step = Top_window().clicked_button == Left_button ? 1 : -1;
        // Wraps round both ways: with four ratings, 3 + 1 gives 0 and 0 - 1 gives 3. The change
        // goes straight into `Video_mode`, without waiting for the dialog to be confirmed.
        mode.rating = static_cast<Mode_rating>(Modulo(Number_of(mode.rating) + step, Rating_count));
        draw_line(line);
    }

    Window_scroller* scroller_ = nullptr;
    int first_ = 0;  ///< The mode on the top line.
    int line_ = 0;   ///< The highlighted one.
};

void Add_scaler_dropdown(Pixel_scaler& scaler)
{
    std::vector<Dropdown_choice> choices = Numbered_choices(Scaler_labels);
    const Dropdown_style style{.display_choice = true, .has_arrow = true};
    Window_add_dropdown({108, 55, 136, 11}, Scaler_labels[scaler], style, std::move(choices)).action = [&scaler] {
        // Leaving the dropdown without a choice keeps the scaler. The value can be cast because
        // the choices are numbered in the order of the labels, which the enum indexes.
        if (Top_window().result_value != No_choice) scaler = static_cast<Pixel_scaler>(Top_window().result_value);
    };
}

void Apply_sizes(Size picture_size, int mode, Pixel_scaler scaler)
{
    if (Main_magnifier_mode) Release_menu_button(Menu_button_id::Magnifier);
    // The modification is finished only if the picture really was resized, so an unchanged size or
    // a failed attempt adds nothing here.
    if (picture_size != Main_image_size() && Resize_picture_keep_content(picture_size)) Finish_modification();

    // An unsupported mode is not even tried. In that case, as after a failure, the error is
    // reported and the current resolution is set again with simple pixels.
    if (Video_mode[mode].rating == Mode_rating::Unsupported || !Apply_video_mode(mode, scaler)) {
        Report_error();
        Apply_video_mode(Current_resolution, Pixel_scaler::Simple);
    }
    Draw_new_screen();
}

}  // namespace

void Button_Resolution()
{
    const Cursor_lifted lifted;
    Size size = Main_image_size();
    Pixel_scaler scaler = Pixel_ratio;
    Mode_list modes;

    Open_titled_window({299, 190}, "Picture & screen sizes");
    Draw_labels();
    Add_ok_button({223, 18, 67, 14});
    Add_cancel_button({223, 35, 67, 14});
    const Window_hotspot& width_field = Add_number_field({60, 35}, Side_digits, size.width, 1, Largest_side);
    const Window_hotspot& height_field = Add_number_field({164, 35}, Side_digits, size.height, 1, Largest_side);
    modes.add_list([&] {
        const Size display = Video_mode[modes.selection()].size;
        // Divides by the pixel size now in effect, not the one chosen in this window: with pixels
        // of 2 x 2, a mode of 640 x 400 gives a picture of 320 x 200.
        size = {display.width / Pixel_width, display.height / Pixel_height};
        Show_number(width_field, size.width);
        Show_number(height_field, size.height);
    });
    Add_scaler_dropdown(scaler);
    modes.add_rating_buttons();
    // Draws the list for the first time, so it needs the scroller, and it follows the rating
    // buttons because the rating colours are painted on top of them.
    modes.center_on(Current_resolution);

    if (Run_dialog({.help = {Menu_button_id::Resolution}, .handler = [&](int) { modes.answer_key(); }}))
        Apply_sizes(size, modes.selection(), scaler);

    Update_paintbrush_position();
    Release_menu_button(Menu_button_id::Resolution);
}

void Button_Safety_resolution()
{
    const Cursor_lifted lifted;
    // In mode 0 already, the screen and the magnifier are left alone and only the menu button is
    // released.
    if (Current_resolution != 0) {
        Release_menu_button(Menu_button_id::Magnifier);
        Apply_video_mode(0, Pixel_scaler::Simple);
        Draw_new_screen();
    }
    Release_menu_button(Menu_button_id::Resolution);
}
