#include "menus/palette/editor_window.h"

#include "core/arithmetic.h"
#include "core/color/levels.h"
#include "core/input/shortcuts.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "menus/dialog.h"
#include "menus/palette/color_sliders.h"
#include "menus/palette/histogram_window.h"
#include "menus/palette/palette_operations.h"
#include "menus/palette/picture_remap.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/window/color_pick.h"
#include "screen/window/line_editor.h"
#include "screen/window/message_boxes.h"

#include <utility>
#include <vector>

namespace {

constexpr Point Grid_origin{5, 79};
constexpr int Other_color_count = 0;  ///< The choice of Reduce that asks for a number.

// What is kept from one opening to the next.
std::vector<Rgb> Palette_clipboard;
bool Show_used_colors = false;
int Reduce_count = Color_count;

/// Whether the pixels go along with the colours that an operation moves, so that the picture keeps its look.
enum class Pixels { Stay, Follow };

/// Of 6 hexadecimal digits, or of 3 that each stand for two.
std::optional<Rgb> Color_of_hex(const std::string& digits)
{
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    const std::size_t length = digits.size() / 3;
    const auto component = [&](std::size_t index) {
        return std::stoi(digits.substr(index * length, length), nullptr, 16) * (length == 1 ? 0x11 : 1);
    };
    return Make_rgb(component(0), component(1), component(2));
}

void Add_button(Rect area, std::string_view label, int underlined, Key_code key, std::function<void()> action)
{
    Window_add_button(area, label, underlined, key).action = std::move(action);
}

/// A button that has no outline, and something else for its label.
void Add_blank_button(Rect area, Key_code key, std::function<void()> action)
{
    Add_button(area, "", 0, key, std::move(action));
    Window_draw_mono_frame(Around(area), MC_Light);
}

/// Edits a copy of the palette, which the screen shows meanwhile.
class Palette_editor {
public:
    void run();

private:
    // The window.
    void build();
    void add_reduce_dropdown();
    void add_sort_dropdown();
    Window_button& add_step_button(int y, std::string_view label, Key_code key, int step, Color arrows);
    void show_view();
    void show_color_blocks() const;
    void show_usage() const;
    void show_palette();
    void show_sliders();

    // What the user does.
    void answer(int control);
    bool answer_key();
    void select(Selection colors);
    void point_at(Picked_color picked);
    void offer_clipboard(Color color);
    void pick_from_picture();
    void step_fore_color(int step);
    void set_back_color(int color);
    std::optional<Color> pick_color() const;
    std::optional<Selection> pick_target() const;
    std::optional<Selection> pick_other_end() const;
    void confirm();

    // The ways in which the palette changes.
    void follow_sliders();
    void change(auto&& edit);
    void move_colors(Pixels pixels, auto&& move);
    bool take_picture_step();
    void remap_picture(const Color_table& table);
    void count_colors();

    // The operations.
    void undo();
    void copy_to_clipboard() const;
    void paste();
    void enter_hex();
    void merge();
    void spread();
    void copy();
    void invert(Pixels pixels);
    void swap(Pixels pixels);
    void sort(Sort_order order);
    void reduce(int count);
    void zap_unused();
    bool needs_safety_colors() const;
    void place_safety_colors();

    Palette working_palette_ = Main_palette;
    Palette backup_palette_ = Main_palette;  ///< What Undo brings back.
    Palette sliding_base_ = Main_palette;    ///< The palette as it was when the sliders began to move.
    /// The sliders have moved since the backup, and further moves join that change. A new selection ends it, as do
    /// the other view and every change of its own; Undo does not.
    bool sliding_ = false;
    bool picture_step_taken_ = false;
    Color_counts usage_{};
    Selection selection_{Fore_color};  ///< Its anchor is always the fore colour.

    const Window_palette_grid* grid_ = nullptr;
    Color_sliders sliders_;
    Window_button* plus_ = nullptr;
    Window_button* minus_ = nullptr;
};

void Palette_editor::run()
{
    Erase_mouse_cursor();
    build();
    const bool confirmed = Run_dialog({.help = {Menu_button_id::Palette_editor},
                                       .own_shortcut = Button_shortcut(Menu_button_id::Palette_editor),
                                       .handler = [this](int control) { answer(control); },
                                       .on_confirm = [this] { confirm(); }});
    Release_menu_button(Menu_button_id::Palette_editor);
    Scroll_palette_to_fore_color();
    Draw_mouse_cursor();
    if (!confirmed && picture_step_taken_) Press_menu_button(Menu_button_id::Undo, Left_button);
}

void Palette_editor::build()
{
    Open_titled_window({299, 188}, "Palette");
    grid_ = &Window_add_palette_grid(Grid_origin);
    sliders_.add([this] { follow_sliders(); });

    Add_button({7, 16, 55, 14}, "Merge", 0, 'm', [this] { merge(); });
    Add_button({63, 16, 36, 14}, "Gray", 1, 'g',
               [this] { change([&] { Gray_colors(working_palette_, selection_); }); });
    Add_button({7, 46, 55, 14}, "Swap", 0, No_key, [this] { swap(Pixels::Stay); });
    Add_button({63, 46, 72, 14}, "X-Swap", 1, 'x', [this] { swap(Pixels::Follow); });
    Add_button({136, 31, 54, 14}, "Copy", 1, 'c', [this] { copy(); });
    Add_button({136, 46, 54, 14}, "Spread", 4, 'e', [this] { spread(); });
    add_reduce_dropdown();
    Add_button({6, 168, 35, 14}, "Undo", 1, 'u', [this] { undo(); });
    Add_cancel_button({62, 168, 51, 14}).action = [] {
        Show_palette(Main_palette);
        End_dialog(Dialog_answer::Cancelled);
    };
    Add_ok_button({117, 168, 51, 14});
    Add_button({209, 16, 37, 14}, "Used", 0, 'd', [this] {
        Show_used_colors = !Show_used_colors;
        show_usage();
    });
    Add_button({209, 31, 83, 14}, "Zap unused", 0, SDLK_DELETE, [this] { zap_unused(); });
    plus_ = &add_step_button(74, "+", SDLK_KP_PLUS, 1, MC_White);
    minus_ = &add_step_button(165, "-", SDLK_KP_MINUS, -1, MC_Dark);
    Add_button({100, 16, 35, 14}, "Neg", 1, 'n',
               [this] { change([&] { Negate_colors(working_palette_, selection_); }); });
    Add_button({7, 31, 55, 14}, "Invert", 1, 'i', [this] { invert(Pixels::Stay); });
    Add_button({63, 31, 72, 14}, "X-Invert", 5, 'v', [this] { invert(Pixels::Follow); });
    Add_blank_button({175, 66, 81, 11}, 'h', [this] {
        sliding_ = false;
        Palette_view_is_RGB = !Palette_view_is_RGB;
        show_view();
        show_sliders();
    });
    add_sort_dropdown();
    Add_blank_button({175, 169, 81, 12}, No_key, [this] { enter_hex(); });
    Add_button({247, 16, 45, 14}, "Histo", 0, No_key, [this] {
        if (const std::optional<Color> color = Show_color_histogram_window(selection_, usage_)) select({*color});
    });

    Window_print_label({7, 69}, "Color number:");
    show_view();
    select(selection_);
    count_colors();
    show_usage();
}

void Palette_editor::add_reduce_dropdown()
{
    std::vector<Dropdown_choice> counts{{Color_count, "to uniques"}};
    for (int count = Color_count / 2; count >= 2; count /= 2) counts.push_back({count, Format("to %d", count)});
    counts.push_back({Other_color_count, "Other"});
    Window_add_dropdown({209, 46, 83, 14}, "Reduce", {.popup_width = 84, .has_arrow = true}, counts).action = [this] {
        reduce(Top_window().result_value);
    };
}

void Palette_editor::add_sort_dropdown()
{
    const std::vector<Dropdown_choice> orders{{Number_of(Sort_order::Hue_and_lightness), "Hue/Light"},
                                              {Number_of(Sort_order::Lightness), "Lightness"}};
    Window_add_dropdown({136, 16, 54, 14}, " Sort", {.popup_width = 80, .has_arrow = true}, orders).action = [this] {
        sort(static_cast<Sort_order>(Top_window().result_value));
    };
}

Window_button& Palette_editor::add_step_button(int y, std::string_view label, Key_code key, int step, Color arrows)
{
    Window_button& button = Window_add_repeat_button({268, y, 12, 11}, label, 0, key);
    button.action = [this, step] {
        sliders_.raise(step);
        follow_sliders();
    };
    Window_draw_palette_arrow({265, y}, arrows, -1);
    Window_draw_palette_arrow({282, y}, arrows, 1);
    return button;
}

void Palette_editor::show_view()
{
    plus_->clickable = minus_->clickable = Palette_view_is_RGB;
    Window_draw_button(plus_->area, "+", 0, Palette_view_is_RGB);
    Window_draw_button(minus_->area, "-", 0, Palette_view_is_RGB);
}

void Palette_editor::show_color_blocks() const
{
    Window_fill_rectangle({262, 89, 24, 72}, Back_color);
    Window_draw_vertical_gradient({266, 93}, static_cast<Color>(selection_.first()),
                                  static_cast<Color>(selection_.last()));
}

void Palette_editor::show_usage() const
{
    Window_print({258, 49}, Format("%3d", Number_of_used_colors(usage_)));
    for (const Color color : Identity_table()) {
        const Rect cell = Palette_grid_cell(Grid_origin, color);
        const bool marked = Show_used_colors && usage_[color] > 0;
        Window_fill_rectangle({cell.right() + 1, cell.y, 1, cell.height}, marked ? MC_White : MC_Light);
    }
}

/// The interface borrows its colours from the palette that is being edited, so they may have to move.
void Palette_editor::show_palette()
{
    Show_palette(working_palette_);
    Repaint_after_menu_color_change();
    Window_draw_palette_grid(Grid_origin);
    show_usage();
    show_color_blocks();
}

void Palette_editor::show_sliders()
{
    sliders_.reset(working_palette_, selection_);
}

void Palette_editor::answer(int control)
{
    if (control == No_control) {
        if (Mouse_K == No_button && answer_key()) Key = No_key;
    } else if (control == grid_->number || control == Outside_window) {
        if (const std::optional<Picked_color> picked = Color_pointed_out(control, *grid_)) point_at(*picked);
    }
}

bool Palette_editor::answer_key()
{
    const auto is = [](Shortcut_id id) { return Key_matches_shortcut(Key, id); };
    if (is(Shortcut_id::Previous_fore_color)) {
        step_fore_color(-1);
    } else if (is(Shortcut_id::Next_fore_color)) {
        step_fore_color(1);
    } else if (is(Shortcut_id::Previous_back_color)) {
        set_back_color(Back_color - 1);
    } else if (is(Shortcut_id::Next_back_color)) {
        set_back_color(Back_color + 1);
    } else if (Key == SDLK_BACKSPACE) {
        if (take_picture_step()) change([this] { place_safety_colors(); });
    } else if (is(Button_shortcut(Menu_button_id::Colorpicker)) || Is_color_pick_key(Key)) {
        pick_from_picture();
    } else if (Key == (Ctrl_modifier | 'c')) {
        copy_to_clipboard();
    } else if (Key == (Ctrl_modifier | 'v')) {
        paste();
    } else {
        return false;
    }
    return true;
}

void Palette_editor::select(Selection colors)
{
    selection_ = colors;
    Fore_color = static_cast<Color>(colors.anchor);
    const auto first = static_cast<Color>(colors.first());
    const auto last = static_cast<Color>(colors.last());
    Window_mark_palette_range(first, last);
    Window_print({111, 69},
                 colors.is_single() ? Format("%3d    ", first) : Format("%3d%c%3d", first, Right_arrow_glyph, last));
    show_color_blocks();
    sliding_ = false;
    show_sliders();
}

void Palette_editor::point_at(Picked_color picked)
{
    const Selection colors{Top_window().dragging ? selection_.anchor : picked.color, picked.color};
    if (picked.button == Right_button) {
        offer_clipboard(picked.color);
    } else if (colors != selection_) {
        select(colors);
    }
}

/// When neither is chosen, the click was meant for the back colour.
void Palette_editor::offer_clipboard(Color color)
{
    enum Choice { Copy = 1, Paste };
    Window_dropdown popup;
    popup.style = {.popup_width = 48, .opens_upward = true};
    popup.choices = {{Copy, "Copy"}, {Paste, "Paste"}};

    switch (Dropdown_run_popup(popup, Mouse_position()).value_or(No_choice)) {
    case Copy: copy_to_clipboard(); break;
    case Paste: paste(); break;
    default: set_back_color(color);
    }
}

void Palette_editor::pick_from_picture()
{
    const std::optional<Picked_color> picked = Window_pick_color_on_picture();
    Ignore_rest_of_press();
    if (!picked) return;
    if (picked->button == Right_button) {
        set_back_color(picked->color);
    } else if (Selection{picked->color} != selection_) {
        select({picked->color});  // As a click on the grid would.
    }
}

void Palette_editor::step_fore_color(int step)
{
    // One Undo takes back what the sliders did to all the colours that were stepped through.
    const Scoped_value keep_sliding(sliding_, sliding_);
    if (selection_.is_single()) select({Modulo(Fore_color + step, Color_count)});
}

void Palette_editor::set_back_color(int color)
{
    Back_color = static_cast<Color>(color);
    show_color_blocks();
}

std::optional<Color> Palette_editor::pick_color() const
{
    const std::optional<Color> color = Window_pick_palette_color(*grid_);
    Ignore_rest_of_press();
    return color;
}

/// Another place for as much of the selection as fits there.
std::optional<Selection> Palette_editor::pick_target() const
{
    const std::optional<Color> color = pick_color();
    if (!color || *color == selection_.first()) return std::nullopt;
    return selection_.moved_to(*color, Color_count);
}

/// The selection when it is a range; else from its colour to one that the user picks.
std::optional<Selection> Palette_editor::pick_other_end() const
{
    if (!selection_.is_single()) return selection_;
    const std::optional<Color> color = pick_color();
    if (!color) return std::nullopt;
    return Selection{selection_.anchor, *color};
}

void Palette_editor::confirm()
{
    // New colours alone need no copy of the pixels, so they are not lost when there is no memory for one.
    if (working_palette_ != Main_palette && (picture_step_taken_ || Backup_layers(No_layers))) {
        Main_palette = working_palette_;
    }
    Finish_modification();
    Show_palette(Main_palette);
}

void Palette_editor::follow_sliders()
{
    if (!std::exchange(sliding_, true)) backup_palette_ = sliding_base_ = working_palette_;
    sliders_.apply(working_palette_, sliding_base_);
    show_palette();
}

/// Makes one change that Undo can take back.
void Palette_editor::change(auto&& edit)
{
    backup_palette_ = working_palette_;
    sliding_ = false;
    edit();
    show_palette();
    show_sliders();
}

/// `move` gets the counts to move along with the colours, and returns the table for the pixels.
void Palette_editor::move_colors(Pixels pixels, auto&& move)
{
    if (pixels == Pixels::Stay) {
        Color_counts unmoved = usage_;
        change([&] { move(unmoved); });
    } else if (take_picture_step()) {
        change([&] { remap_picture(move(usage_)); });
        backup_palette_ = working_palette_;  // Undo cannot move the pixels back.
    }
}

/// False when memory is short.
bool Palette_editor::take_picture_step()
{
    if (!picture_step_taken_) picture_step_taken_ = Backup_layers(All_layers);
    if (!picture_step_taken_) Send_palette_to_screen(working_palette_);  // The flash has shown the picture's own.
    return picture_step_taken_;
}

void Palette_editor::remap_picture(const Color_table& table)
{
    // A safety backup, or a Redo after Cancel, must find the new pixels with the palette that they are meant for.
    Send_palette_to_screen(working_palette_);
    Main_palette = working_palette_;
    Remap_picture_through_table(table);
    Finish_modification();
    show_palette();
    Redraw_picture_behind_window();
}

void Palette_editor::count_colors()
{
    const Busy_cursor busy;
    Tally_colors_in_all_layers(usage_);
}

/// Twice is a redo. A change of the sliders goes on: moved again, they start from the palette as it was before that
/// change, and the next Undo brings back what they had made of it.
void Palette_editor::undo()
{
    std::swap(working_palette_, backup_palette_);
    show_palette();
    show_sliders();
}

void Palette_editor::copy_to_clipboard() const
{
    const auto colors = Selected(working_palette_, selection_);
    Palette_clipboard.assign(colors.begin(), colors.end());
}

void Palette_editor::paste()
{
    change([&] { Paste_colors(working_palette_, Palette_clipboard, selection_.first()); });
}

void Palette_editor::enter_hex()
{
    constexpr Rect values{176, 170, 79, 10};
    Window_fill_rectangle(values, MC_Light);
    Window_print({177, 171}, "Hex");
    std::string digits;
    const bool confirmed = Read_text_input({206, 171}, digits, 6, Input_type::Hexadecimal);
    Window_fill_rectangle(values, MC_Light);

    if (const std::optional<Rgb> rgb = confirmed ? Color_of_hex(digits) : std::nullopt) {
        change([&] { std::ranges::fill(Selected(working_palette_, selection_), *rgb); });
    } else {
        show_sliders();  // Nothing has changed, nor has a change of the sliders ended.
    }
}

void Palette_editor::merge()
{
    const std::optional<Selection> ends = pick_other_end();
    if (!ends) return;

    const Color_table all = Identity_table();
    const std::array pair{all[ends->first()], all[ends->last()]};
    const std::span<const Color> colors = selection_.is_single() ? std::span<const Color>(pair) : Selected(all, *ends);
    change([&] { Merge_colors(working_palette_, usage_, colors); });
}

void Palette_editor::spread()
{
    if (const std::optional<Selection> ends = pick_other_end()) change([&] { Spread_colors(working_palette_, *ends); });
}

void Palette_editor::copy()
{
    const std::optional<Selection> target = pick_target();
    if (!target) return;
    change([&] { Paste_colors(working_palette_, Selected(backup_palette_, selection_), target->first()); });
    select(*target);
}

void Palette_editor::invert(Pixels pixels)
{
    move_colors(pixels, [&](Color_counts& usage) { return Invert_colors(working_palette_, usage, selection_); });
}

void Palette_editor::swap(Pixels pixels)
{
    const std::optional<Selection> target = pick_target();
    if (!target) return;
    move_colors(pixels, [&](Color_counts& usage) {
        const Selection block = target->moved_to(selection_.first(), Color_count);
        select(*target);
        return Swap_color_blocks(working_palette_, usage, block, target->first());
    });
}

void Palette_editor::sort(Sort_order order)
{
    const Selection colors = selection_.is_single() ? Selection{0, Color_count - 1} : selection_;
    move_colors(Pixels::Follow,
                [&](Color_counts& usage) { return Sort_colors(working_palette_, usage, colors, order); });
}

void Palette_editor::reduce(int count)
{
    // Undo never takes back a reduction, nor what came before one that was asked for and then refused.
    backup_palette_ = working_palette_;
    sliding_ = false;
    if (count == Other_color_count) count = Ask_number("Enter the max. number of colors", Reduce_count).value_or(0);
    if (count < 2 || count > Color_count) return;
    Reduce_count = count;
    if (!take_picture_step()) return;

    change([&] {
        remap_picture(Reduce_palette_colors(working_palette_, usage_, count, Transparent_color_in_effect()));
        if (needs_safety_colors()) place_safety_colors();
    });
    backup_palette_ = working_palette_;
}

void Palette_editor::zap_unused()
{
    change([&] {
        Zap_unused_colors(working_palette_, usage_, selection_);
        if (needs_safety_colors() && selection_.is_single() && take_picture_step()) place_safety_colors();
    });
}

/// Whether the colours in use are too few to draw the interface with.
bool Palette_editor::needs_safety_colors() const
{
    return Config.Safety_colors && Number_of_used_colors(usage_) < Menu_shade_count;
}

void Palette_editor::place_safety_colors()
{
    std::array<Rgb, Menu_shade_count> shades;
    for (int shade = 0; shade < Menu_shade_count; ++shade) {
        shades[shade] = Round_to_RGB_levels(Menu_color_rgb(static_cast<Menu_shade>(shade)));
    }
    remap_picture(Place_safety_colors(working_palette_, usage_, shades, Transparent_color_in_effect()));
    count_colors();
}

}  // namespace

void Button_Palette()
{
    Palette_editor().run();
}
