/*
 * Lists the skin and font files in the skins folder of the data directory and lets the user try a
 * skin before choosing it. Selecting a skin loads it at once, draws its sample and changes the
 * four menu colours on the screen, so the window itself wears the skin. The other choices stay in
 * members until the dialog is confirmed; apply() then hands over the skin that was loaded for the
 * preview, loads the font and stores the options. Confirmed or cancelled, the screen gets
 * Main_palette back at the end.
 */
#include "menus/skins_window.h"

#include "core/io/paths.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/text.h"
#include "files/file_list.h"
#include "files/skin_files.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

#include <utility>

namespace {

constexpr Rect Preview_area{6, 14, 173, 16};
constexpr int List_lines = 10;

// A file's name is "skin_" or "font_", the name proper, and an extension with its dot.
constexpr std::size_t Prefix_length = 5;
// Both accepted kinds, .png and .gif, are this long; another length would cut the display names
// wrong.
constexpr std::size_t Extension_length = 4;

File_list Skin_files_list;
File_list Font_files_list;

// Expects a longer name than prefix and extension together. font_Classic.png gives Classic: 16
// characters less 5 and 4 leave 7.
std::string Font_file_display_name(std::string_view name)
{
    constexpr int Longest = 11;
    return Truncated(name.substr(Prefix_length, name.size() - Prefix_length - Extension_length), Longest);
}

void Add_font_or_skin(const std::string& name)
{
    // Keeps the subtraction in Font_file_display_name from wrapping round, and turns down
    // skin_.png, which has no name proper.
    if (name.size() <= Prefix_length + Extension_length) return;
    const std::string lower = To_lower(name);
    if (lower.starts_with("skin_") && (lower.ends_with(".png") || lower.ends_with(".gif"))) {
        Push_list_entry(Skin_files_list, name, File_list_width, Entry_type::File);
    } else if (lower.starts_with("font_") && lower.ends_with(".png")) {
        Font_files_list.push_back({name, Font_file_display_name(name)});
    }
}

void List_skins_and_fonts()
{
    // The lists outlive the window, so the entries of an earlier opening have to go. Sorting comes
    // last, before anything takes an index into them.
    Skin_files_list.clear();
    Font_files_list.clear();
    for (const Directory_entry& file : Walk_regular_files(Data_directory + "skins")) Add_font_or_skin(file.name);
    Order_list_entries(Skin_files_list);
    Order_list_entries(Font_files_list);
}

void Draw_one_skin_name(Point at, int index, bool highlighted)
{
    Window_print(at, Skin_files_list[index].display_name, MC_Black, highlighted ? MC_Dark : MC_Light);
}

/// A dropdown that shows and changes `chosen`, an index into the choices; there may be none.
void Add_chooser(Point at, const std::vector<Dropdown_choice>& choices, int& chosen)
{
    Window_dropdown& dropdown =
        Window_add_dropdown(Rect_at(at, {104, 11}), choices.empty() ? "" : choices[chosen].label,
                            {.display_choice = true, .has_arrow = true}, choices);
    // Holds a reference, so `chosen` must outlive the window; the members of Skins_window do.
    dropdown.action = [&chosen] { chosen = Top_window().result_value; };
}

/// Shows a skin's sample in the menu colours, and gives those the looks of its shades.
void Show_skin_sample(const Interface_graphics& skin)
{
    // One pass per shade. Cells in none of the four colours are left as they were, and if two
    // shades share a colour the later one wins.
    for (const Menu_shade shade : {Menu_shade::Black, Menu_shade::Dark, Menu_shade::Light, Menu_shade::White}) {
        for (int y = 0; y < Preview_area.height; ++y) {
            for (int x = 0; x < Preview_area.width; ++x) {
                if (skin.Preview.at(x, y) != skin.Shade_color[shade]) continue;
                Window_put_cell(Preview_area.origin() + Point{x, y}, Menu_color_index(shade));
            }
        }
        Set_screen_color(Menu_color_index(shade), skin.Default_palette[skin.Shade_color[shade]]);
    }
}

/// The bars of a new skin know nothing of the buttons' states and icons.
void Draw_all_button_states()
{
    for (const Menu_button_id id : All_menu_buttons) {
        const bool is_on = (id == Menu_button_id::Effects && Any_effect_is_on()) ||
                           (id == Menu_button_id::Magnifier && Main_magnifier_mode);
        Draw_menu_button_state(id, Buttons_Pool[id].pressed || is_on);
    }
}

class Skins_window {
public:
    void run()
    {
        // The order matters: build() needs the lists and the font's index, and load_preview()
        // needs the list that build() makes.
        List_skins_and_fonts();
        font_ = Locate_name_in_list(Font_files_list, Config.Font_file);
        build();
        load_preview();
        const auto handler = [](int) { End_dialog_on_cancel_key(); };
        Run_dialog(
            {.help = {Menu_button_id::Settings, "SKINS"}, .handler = handler, .on_confirm = [this] { apply(); }});
        // Undoes the colours that Show_skin_sample put on the screen, after either answer.
        Send_palette_to_screen(Main_palette);
    }

private:
    void build();
    void add_skin_list();
    void load_preview();
    void apply_font() const;
    void apply();

    int font_ = 0;
    int cursor_look_ = Number_of(Config.Cursor_aspect);
    bool draw_limits_ = Config.Draw_limits;
    bool separate_colors_ = Config.Separate_colors;
    std::unique_ptr<Interface_graphics> preview_;  ///< The selected skin, if it loads.

    Window_list* list_ = nullptr;
};

void Skins_window::build()
{
    std::vector<Dropdown_choice> font_names(Font_files_list.size());
    for (int font = 0; font < std::ssize(font_names); ++font)
        font_names[font] = {font, Font_files_list[font].display_name};

    Open_titled_window({290, 140}, "Skins");
    Add_ok_button({6, 120, 51, 14});
    add_skin_list();
    Window_print({172, 33}, "Font:");
    Add_chooser({172, 43}, font_names, font_);
    Add_answer_button({61, 120, 51, 14}, "Cancel", 0, SDLK_ESCAPE, Dialog_answer::Cancelled);
    Window_print({172, 59}, "Cursor:");
    // The numbers have to agree with the values of Cursor_look, to which apply() casts the choice
    // back.
    Add_chooser({172, 69}, {{0, "Solid"}, {1, "Transparent"}, {2, "Thin"}}, cursor_look_);

    Add_check_box({172, 87, 14, 14}, {175, 90}, draw_limits_);
    Window_print_label({190, 85}, "Draw picture");
    Window_print_label({190, 94}, "limits");
    Add_check_box({172, 111, 14, 14}, {175, 114}, separate_colors_);
    Window_print_label({190, 109}, "Separate");
    Window_print_label({190, 118}, "colors");

    // The sample of the skin in use. It stays when no skin is listed, as load_preview() then
    // returns at once.
    Window_draw_bitmap(Preview_area.origin(), Gfx->Preview.view());
}

void Skins_window::add_skin_list()
{
    Window_draw_sunken_frame({6, 32, 148, 84});
    Window_hotspot& lines = Window_add_hotspot({8, 35, 144, List_lines * Glyph_side});
    Window_scroller& scroller =
        Window_add_vertical_scroller({155, 33}, 82, static_cast<int>(Skin_files_list.size()), List_lines, 0);
    list_ = &Window_add_list(lines, scroller, Draw_one_skin_name, MC_Light);
    list_->cursor_line = Locate_name_in_list(Skin_files_list, Config.Skin_file);
    list_->action = [this] { load_preview(); };
    Window_redraw_list(*list_);
}

void Skins_window::load_preview()
{
    if (Skin_files_list.empty()) return;

    preview_.reset();  // Makes room for the next one.
    preview_ = Load_gui_skin(Skin_files_list[list_->selection()].name);
    if (preview_) return Show_skin_sample(*preview_);

    // With `preview_` null, confirming the window keeps the present skin.
    Show_text_message("Error!", Gui_loading_error_message);
    Window_fill_rectangle(Preview_area, MC_Light);
}

void Skins_window::apply_font() const
{
    if (Font_files_list.empty()) return;
    std::unique_ptr<Gui_font> font = Load_gui_font(Font_files_list[font_].name);
    // A font that does not load leaves both the menu font and its name in Config as they were, so
    // the two stay in step.
    if (!font) return;
    Menu_font = std::move(font);
    Config.Font_file = Font_files_list[font_].name;
}

void Skins_window::apply()
{
    // load_preview() follows the selection, so the loaded skin and the name belong together, and
    // no second load is needed.
    if (preview_) Select_skin(Skin_files_list[list_->selection()].name, std::move(preview_));
    apply_font();
    Config.Cursor_aspect = static_cast<Cursor_look>(cursor_look_);
    Config.Draw_limits = draw_limits_;
    Config.Separate_colors = separate_colors_;
    // Waits until the skin and the options are in place.
    Choose_menu_colors(Main_palette);
    Draw_all_button_states();
}

}  // namespace

void Button_Skins()
{
    const Cursor_lifted lifted;
    Skins_window().run();
    Release_menu_button(Menu_button_id::Settings);
}
