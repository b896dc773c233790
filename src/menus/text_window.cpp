/*
 * Lets the user type a text and pick its font and style, and turns the result into a brush. A
 * change to any of these renders the text anew into `rendered_` and shows a cropped sample,
 * recoloured where the lettering needs it. The choices live in file-level variables that are
 * written at once, so they last from one opening to the next, after a cancel too. When the window
 * is accepted, Button_Text takes the last rendering, puts it in the brush with its palette, and
 * starts drawing with the kind of brush that suits the lettering.
 */
#include "menus/text_window.h"

#include "core/color/matching.h"
#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "draw/text/font_list.h"
#include "draw/text/rendering.h"
#include "draw/tools/brush_tools.h"
#include "files/image_library.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/line_editor.h"

#include <utility>

namespace {

constexpr int Max_text_length = 250;
constexpr int Max_typed_size = 500;
// Bounds the + button only: a typed 300 is kept, and from there + does nothing while - goes to
// 299.
constexpr int Max_stepped_size = 255;
constexpr int List_lines = 8;
constexpr Rect Preview_area{8, 106, 273, 50};

std::string Chosen_text;
int Chosen_font = 0;
Text_style Chosen_style{.antialias = true};
int First_listed_font = 0;

/// What the pixels of a rendered text stand for.
enum class Lettering { Own_colors, Solid, Antialiased };

Lettering Chosen_lettering()
{
    // Antialiasing is looked at for TrueType fonts only, so another font gives Own_colors even
    // with the box ticked.
    if (!Font_list_is_truetype(Chosen_font)) return Lettering::Own_colors;
    return Chosen_style.antialias ? Lettering::Antialiased : Lettering::Solid;
}

bool Is_bright(Rgb rgb)
{
    // Half of three times 256. Three components of 128 make exactly 384 and count as dark; one
    // more in any of them is bright.
    return rgb.red + rgb.green + rgb.blue > 384;
}

/// The menu colour that text of that palette stands out on.
Color Preview_background(const Palette& palette)
{
    switch (Chosen_lettering()) {
    case Lettering::Own_colors: return Is_bright(palette[Back_color]) ? MC_Light : MC_Black;
    case Lettering::Solid: return Is_bright(palette[Fore_color]) ? MC_Black : MC_Light;
    default: return MC_Black;
    }
}

void Match_picture_colors(Block_view pixels, const Palette& palette)
{
    Color_counts counts{};
    Tally_colors(pixels, counts);
    Color_table table = Identity_table();
    for (int color = 0; color < Color_count; ++color) {
        // Colours that do not occur need no search. Back_color keeps its index and is barred as a
        // match for the others, or parts of the letters would merge with the background.
        if (counts[color] == 0 || color == Back_color) continue;
        table[color] = Closest_color_perceptual_except(palette[color], Back_color);
    }
    Remap_block_through_table(table, pixels, pixels);
}

/// As much of the text as fits, at the size that it will have in the picture.
void Show_text_sample(const Rendered_text& text)
{
    const Rect area = Window_to_screen(Preview_area);
    const Const_block_view whole = text.pixels.view();
    Image_buffer sample;
    const auto copy = [&] {
        // Cut to the 273 by 50 of the preview, which is what a text of 400 by 60 leaves. Being a
        // copy, it can be recoloured while `rendered_` stays untouched for the brush.
        sample = Image_buffer(whole.part(Intersection(whole.bounds(), Rect_at({}, area.size()))));
    };
    if (!Fits_in_memory_or_flash(copy)) return;

    if (Chosen_lettering() != Lettering::Solid) Match_picture_colors(sample.view(), text.palette);
    Display_brush(sample.view(), area.origin(), Back_color);
}

void Draw_one_font_name(Point at, int font, bool highlighted)
{
    Window_print(at, Font_list_label(font), MC_Black, highlighted ? MC_Dark : MC_Light);
}

class Text_window {
public:
    /// Tells whether the user accepted the text.
    bool run()
    {
        build();
        render();
        const auto handler = [this](int) {
            First_listed_font = list_->first_visible;
            if (Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Text))) End_dialog(Dialog_answer::Cancelled);
        };
        return Run_dialog({.help = {Menu_button_id::Text}, .handler = handler});
    }

    /// Nothing when the text cannot be rendered.
    std::optional<Rendered_text> take_text() { return std::move(rendered_); }

private:
    void build();
    void add_text_field();
    void add_style_switches();
    void add_size_controls();
    void add_font_list(Window_hotspot& lines, Window_scroller& scroller);
    void render();

    std::optional<Rendered_text> rendered_;
    Window_list* list_ = nullptr;
};

void Text_window::build()
{
    Open_titled_window({288, 180}, "Text");
    add_text_field();
    add_style_switches();
    Window_scroller& scroller = Window_add_vertical_scroller({165, 35}, 64, Nb_fonts, List_lines, First_listed_font);
    Window_hotspot& lines = Window_add_hotspot({8, 35, 152, List_lines * Glyph_side});
    Window_draw_sunken_frame({7, 33, 154, 68});
    add_size_controls();
    Window_add_hotspot(Preview_area);
    Window_draw_sunken_frame({7, 105, 275, 52});
    Add_ok_button({8, 160, 40, 14});
    Add_cancel_button({54, 160, 60, 14});
    add_font_list(lines, scroller);
}

void Text_window::add_text_field()
{
    Window_print_label({6, 20}, "Text:");
    Window_hotspot& field = Window_add_input_field({48, 18}, 29);
    // `field` refers to the window's own control, not to a local of this method, so the capture is
    // still good when the action runs later.
    field.action = [this, &field] {
        Read_text_input_limited(Input_field_origin(field), Chosen_text, Input_field_length(field), Max_text_length,
                                Input_type::Text);
        render();
    };
    Window_print_input_field(field, Chosen_text);
}

void Text_window::add_style_switches()
{
    const auto changed = [this] { render(); };
    Window_draw_sunken_frame({182, 34, 100, 68});
    Window_print_label({199, 31}, "TrueType");
    Add_check_box({188, 58, 13, 11}, Chosen_style.antialias, 'a', changed);
    Window_print_label({206, 60}, "AntiAlias");
    Add_check_box({188, 72, 13, 11}, Chosen_style.bold, 'b', changed);
    Window_print_label({206, 75}, "Bold");
    Add_check_box({188, 86, 13, 11}, Chosen_style.italic, 'i', changed);
    Window_print_label({206, 89}, "Italic");
}

void Text_window::add_size_controls()
{
    const Window_hotspot& field =
        Add_number_field({220, 43}, 3, Chosen_style.size, 1, Max_typed_size, [this] { render(); });
    // Copied into both buttons, because this local is gone when they are pressed. The tests before
    // each call keep the size in range; step itself checks nothing.
    const auto step = [this, &field](int change) {
        Chosen_style.size += change;
        Show_number(field, Chosen_style.size);
        render();
    };
    Window_add_repeat_button({202, 43, 13, 11}, "-").action = [step] {
        if (Chosen_style.size > 1) step(-1);
    };
    Window_add_repeat_button({251, 43, 13, 11}, "+").action = [step] {
        if (Chosen_style.size < Max_stepped_size) step(1);
    };
}

void Text_window::add_font_list(Window_hotspot& lines, Window_scroller& scroller)
{
    list_ = &Window_add_list(lines, scroller, Draw_one_font_name, MC_Light);
    list_->first_visible = scroller.position;
    list_->cursor_line = Chosen_font - scroller.position;
    list_->action = [this] {
        Chosen_font = list_->selection();
        render();
    };
    lines.action = [] { End_dialog(Dialog_answer::Confirmed); };  // For a double click.
    Window_redraw_list(*list_);
}

void Text_window::render()
{
    rendered_.reset();  // Makes room for the next one.
    // An empty text is replaced by sample letters, and these are then what take_text() returns.
    rendered_ = Render_text_to_bitmap(Chosen_text.empty() ? "AaBbCcDdEeFf012345" : Chosen_text, Chosen_font,
                                      Chosen_style, Load_image_library_surface);
    Window_fill_rectangle(Preview_area, Preview_background(rendered_ ? rendered_->palette : Palette{}));
    if (rendered_) Show_text_sample(*rendered_);
}

/// The shades of antialiased text only say how much of the fore colour to blend in.
void Switch_alpha_blending_on()
{
    Smear_mode = false;
    // Set before transparency is switched on, so that it starts out with this method.
    Colorize_current_mode = Colorize_method::Alpha;
    Switch_transparency_on();
    Draw_menu_button_state(Menu_button_id::Effects, true);
}

}  // namespace

void Button_Text()
{
    const Cursor_lifted lifted;
    Text_window window;
    const bool accepted = window.run();
    Release_menu_button(Menu_button_id::Text);
    if (!accepted) return;

    // Empty when the last rendering failed, although the window was accepted.
    std::optional<Rendered_text> text = window.take_text();
    if (!text) return Report_error();
    // Only the pixels are moved out, so the palette can still be read below. On failure the
    // brush's palette and the paintbrush are left alone.
    if (!Realloc_brush(std::move(text->pixels))) return;
    Brush_original_palette = text->palette;
    Recolorize_brush();

    const Lettering lettering = Chosen_lettering();
    if (lettering == Lettering::Antialiased) Switch_alpha_blending_on();
    Start_drawing_with_brush(lettering == Lettering::Solid ? Paintbrush_kind::Mono_brush
                                                           : Paintbrush_kind::Color_brush);
}
