/*
 * Drives the settings, skins and text windows through Test_user, which clicks, types and reads
 * back the simulated screen, then compares the program's globals with what is expected. Config is
 * the state shared by the settings and skins tests: windows work on their own copy, so the checks
 * come before and after closing. The text tests look at Brush, Paintbrush_shape and the effect
 * modes that a rendered text leaves behind. Many tests end with screen_equals_redraw, which
 * catches a window that leaves stale pixels. Small helpers build the skin, font and picture files
 * that the windows load.
 */
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "draw/text/font_list.h"
#include "draw/text/rendering.h"
#include "files/image_library.h"
#include "files/load_save.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/skin.h"
#include "screen/window/window.h"
#include "support/images.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr auto Settings = Menu_button_id::Settings;

// Six left clicks lead from the setting 0 through five other labels back to "No". Right clicks
// then walk backwards from there, so the three of them end on "x4".
TEST(Settings_window, Choices_go_round_in_both_directions)
{
    Test_user user({.settings = {{"Menu_ratio", "0"}}});
    const auto shown = [&] { return user.text_in_window({189, 48}, 2); };
    user.click(Settings);
    for (const char* label : {"x2", "x3", "x4", "Mo", "Ma", "No"}) {
        user.click_label("Menu ratio");
        EXPECT_EQ(shown(), label);
    }
    for (const char* label : {"Ma", "Mo", "x4"}) {
        user.click_label("Menu ratio", Right_button);
        EXPECT_EQ(shown(), label);
    }
    // A press on one entry released over another must change neither. Config still holds 0 here
    // because the window edits a copy; Close then stores -4, the value of the "x4" reached by the
    // right clicks.
    user.drag(user.position_of_text("Menu ratio"), user.position_of_text("Sync views"));
    EXPECT_EQ(Config.Menu_ratio, 0);
    user.click_label("Close");
    EXPECT_EQ(Config.Menu_ratio, -4);
}

// Leaves the window by Return, the cancel key and the shortcut of its own button, and expects the
// edits to be kept each time. Comparing the whole Config_record also shows that no other setting
// moved.
TEST(Settings_window, Numbers_are_held_to_their_range_and_every_way_out_applies_them)
{
    Test_user user;
    Config_record expected = Config;
    user.click(Settings).press(Wheel_up_key).press(Wheel_down_key);
    // 150 is above the range and is stored as 100.
    user.click_label("Merge movement").enter("150").press(SDLK_RETURN);
    user.click(Settings).click_label("Double key", Right_button).press(SDLK_RETURN).press(Platform_cancel_key);
    // The cancel key here ends the typing in the field and not the window, as the next statement
    // goes on without reopening it. The typed 7 is dropped, so expected has no line for the double
    // click.
    user.click(Settings).click_label("Double click").type("\b7").press(Platform_cancel_key);
    user.click_label("on left click").enter("77").click_label("Auto-save").press(Button_shortcut(Settings));

    expected.Merge_movement = 100;
    expected.Double_key_speed = 1;
    expected.Gauges_scrolling_speed_Left = 77;
    expected.Auto_save = !expected.Auto_save;
    EXPECT_EQ(Config, expected);
    EXPECT_FALSE(Buttons_Pool[Settings].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

// Closing has side effects beyond storing Config. Entering 0 undo pages still leaves two pages in
// the history, and changing how hidden directories are listed resets the remembered list position,
// which would point at another entry in the new list.
TEST(Settings_window, Closing_trims_the_history_drops_shared_keys_and_forgets_the_list_places)
{
    Test_user user({.settings = {{"Allow_multi_shortcuts", "yes"}}});
    user.click({10, 10}).click({20, 10}).click({30, 10});
    // Gives both shortcuts the same key, which is allowed while Allow_multi_shortcuts is on. Once
    // the setting is switched off, one of the two must lose it, whichever that is; hence the
    // EXPECT_NE below.
    Locate_shortcut_slot(Shortcut_id::Zoom_in) = Locate_shortcut_slot(Shortcut_id::Zoom_out) = {SDLK_F15, No_key};
    Spare_fileselector_position = 5;

    user.click(Settings).press(Wheel_down_key).press(Wheel_down_key);
    user.click_label("Undo pages").enter("0").click_label("Multi shortcuts");
    // The help window opens on top of the settings, so the count is 2. The cancel key must close
    // just that one, leaving Close to be found in the settings window.
    user.press(Wheel_down_key).click_label("Hidden dirs").press(Button_shortcut(Menu_button_id::Help));
    EXPECT_EQ(Windows_open(), 2);
    user.press(Platform_cancel_key).click_label("Close");

    EXPECT_EQ(Main_backups.page_count(), 2);
    EXPECT_NE(Shortcut_is_defined(Shortcut_id::Zoom_in), Shortcut_is_defined(Shortcut_id::Zoom_out));
    EXPECT_EQ(Spare_fileselector_position, 0);
}

// Save writes the window's copy to the file and leaves Config alone, so the colour is still 255
// after saving 12. Reload then replaces the unsaved 34 by 12, and Close makes that the live value.
TEST(Settings_window, Save_writes_the_copy_and_Reload_brings_back_all_but_the_layout)
{
    Test_user user({.arguments = {"-mode", "640x480"}});
    user.click(Settings).click_label("Reload").wait(600);
    EXPECT_TRUE(user.flashed()) << "there is no binary file yet";

    user.click_label("Grid XOR").enter("12");
    // The layout is changed just for the time of the Save, so the file holds other values than the
    // program does at the Reload. Without that difference the last two checks could not tell
    // whether Reload skips the layout.
    Menu_bar_visible[Menu_bar_id::Tools] = false;
    Pixel_ratio = Pixel_scaler::Wide;
    user.click_label("Save");
    Menu_bar_visible[Menu_bar_id::Tools] = true;
    Pixel_ratio = Pixel_scaler::Simple;
    EXPECT_EQ(Config.Grid_XOR_color, 255);

    user.click_label("Grid XOR").enter("34").click_label("Reload").click_label("Close");
    EXPECT_FALSE(user.flashed());
    EXPECT_EQ(Config.Grid_XOR_color, 12);
    EXPECT_TRUE(Menu_bar_visible[Menu_bar_id::Tools]);
    EXPECT_EQ(Pixel_ratio, Pixel_scaler::Simple);
}

// The reference picture is itself taken after a reload, so both screens have gone through the same
// steps and differ only if the palette layout was not brought back.
TEST(Settings_window, Reload_brings_back_the_saved_cells_and_arrows_of_the_palette)
{
    Test_user user({.settings = {{"Palette_vertical", "yes"}, {"Palette_cells_X", "4"}}});
    const auto reload = [&] { return user.click(Settings).click_label("Reload").click_label("Close").screen(); };
    user.click(Settings).click_label("Save").click_label("Close");
    const Image_buffer saved = reload();

    Config.Palette_vertical = false;
    Config.Palette_cells_X = 8;
    // Confirming the palette editor puts the changed cell settings into use, so that the second
    // reload has a different layout to undo.
    user.click(Menu_button_id::Palette_editor, Right_button).press(SDLK_RETURN);
    EXPECT_EQ(reload(), saved);
}

// Control numbers of the skins window, as taken by choose and click_control. Limits_box and
// Separate_box count on from Cursor_dropdown, giving 8 and 9, so a new entry in between would
// shift them.
enum Skins_control { Font_dropdown = 5, Cursor_dropdown = 7, Limits_box, Separate_box };

std::string Skin_path(std::string_view name)
{
    return Data_directory + "skins/" + std::string(name);
}

// Reads the palette of the SDL surface rather than Main_palette, so it tells which colour is
// really displayed while a skin is on trial.
Rgb Shown_color(Color color)
{
    const SDL_Color shown = Screen_SDL->format->palette->colors[color];
    return {shown.r, shown.g, shown.b};
}

constexpr Rgb Pink{250, 150, 200};

/// The shipped skin with another light shade.
void Write_pink_skin()
{
    const Surface image = Load_picture_surface(Skin_path(Default_skin_file));
    Load_save_context context{.file_name = "SKIN_PINK.GIF", .directory = Skin_path("")};
    context.palette = Gfx->Default_palette;
    // Just the entry that the skin uses as its light shade is replaced; the image keeps its colour
    // numbers, so a difference on the screen can come from the palette alone.
    context.palette[Gfx->Shade_color[Menu_shade::Light]] = Pink;
    context.size = Pixels_of(*image).size();
    context.layers = {Pixels_of(*image)};
    ASSERT_EQ(Save_image(context), File_error::None);
}

// The first two rounds cancel, each by another key, and must leave Config and the displayed colour
// as they were. The third repeats the same choices and confirms them. Since the two boxes are
// toggled, a cancelled round that leaked would make the last comparison fail.
TEST(Skins_window, A_skin_is_tried_on_at_once_and_kept_only_by_OK)
{
    Test_user user;
    user.run(Write_pink_skin);
    // The name is longer than the dropdown shows: it appears as its first ten letters and a
    // closing mark, but the full file name must reach Config.Font_file.
    fs::copy(Skin_path(Default_font_file), Skin_path("font_abcdefghijklmn.png"));
    Config_record expected = Config;
    const auto choose_everything = [&] {
        user.click(Settings, Right_button).click_label("SKIN_PINK");
        EXPECT_EQ(Shown_color(MC_Light), Pink);
        user.choose(Font_dropdown, "abcdefghij\x85").choose(Cursor_dropdown, "Thin");
        user.click_control(Limits_box).click_control(Separate_box);
    };

    for (const Key_code key : {Key_code{SDLK_ESCAPE}, Platform_cancel_key}) {
        choose_everything();
        user.press(key);
        EXPECT_EQ(Windows_open(), 0);
        EXPECT_EQ(Config, expected);
        // The trial palette must give way to the one of the picture, so the entry is compared with
        // Main_palette and not with a fixed colour.
        EXPECT_EQ(Shown_color(MC_Light), Main_palette[MC_Light]);
    }

    choose_everything();
    user.press(SDLK_RETURN);
    expected.Skin_file = "SKIN_PINK.GIF";
    expected.Font_file = "font_abcdefghijklmn.png";
    expected.Cursor_aspect = Cursor_look::Thin;
    expected.Draw_limits = !expected.Draw_limits;
    expected.Separate_colors = !expected.Separate_colors;
    EXPECT_EQ(Config, expected);
    EXPECT_EQ(Gfx->Default_palette[Gfx->Shade_color[Menu_shade::Light]], Pink);
    EXPECT_TRUE(user.screen_equals_redraw());
}

// Confirming the window redraws the buttons from the skin. A tool and a mode are switched on
// beforehand, so buttons drawn in their resting state would show up as a difference.
TEST(Skins_window, The_buttons_of_a_fresh_skin_show_their_states)
{
    Test_user user;
    user.click(Menu_button_id::Circles, Right_button).press(Shortcut_id::Smear_mode).move_to({9, 9});
    const Image_buffer before = user.screen();
    // The pointer goes back to the place it had in the first picture, as the cursor and the
    // coordinates are part of the screen.
    user.click(Settings, Right_button).press(SDLK_RETURN).move_to({9, 9});
    EXPECT_EQ(user.screen(), before);
}

TEST(Skins_window, The_switches_show_their_state_inside_their_boxes)
{
    Test_user user;
    Config.Draw_limits = true;
    Config.Separate_colors = false;
    user.click(Settings, Right_button);
    // Joins the characters found in the two boxes, limits first: "X " means limits on and colours
    // not separated.
    const auto marks = [&] { return user.text_in_window({175, 90}, 1) + user.text_in_window({175, 114}, 1); };
    EXPECT_EQ(marks(), "X ");
    user.click_control(Limits_box).click_control(Separate_box);
    EXPECT_EQ(marks(), " X");
}

// Covers three kinds of trouble: names that must not be listed, listed files whose contents are no
// picture, and a directory that disappears between two openings.
TEST(Skins_window, Files_that_are_bad_or_misnamed_or_gone_change_nothing)
{
    Test_user user;
    const Config_record before = Config;
    // Of these, skin_x.png and font_bad.png have a fitting name and are offered. The others lack a
    // name after the underscore or have an extension that their kind does not take, so each list
    // holds two entries, counting the one that was there before.
    for (const char* name : {"skin_x.png", "skin_.png", "skin_y.bmp", "font_z.gif", "font_bad.png"}) {
        Write_text(Skin_path(name), "no picture");
    }
    user.click(Settings, Right_button);
    EXPECT_EQ(Top_window().scrollers.front().nb_elements, 2);
    EXPECT_EQ(Top_window().dropdowns.back().choices.size(), 2U);
    user.click_label("skin_x").wait(600);
    EXPECT_EQ(user.window_title(), "Error!");
    // Control 1 dismisses the error message. The bad font is not refused until Return is pressed,
    // and then Config must stay as it was.
    user.click_control(1).choose(Font_dropdown, "bad").press(SDLK_RETURN).wait(600);
    EXPECT_EQ(Config, before);

    // With the files gone the window must still open, let the dropdown be used and close without
    // touching Config.
    fs::remove_all(Skin_path(""));
    user.click(Settings, Right_button).click_control(Font_dropdown).press(SDLK_DOWN).press(SDLK_RETURN);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_EQ(Config, before);
    EXPECT_TRUE(user.screen_equals_redraw());
}

// Smaller and Larger follow Size_field as 8 and 9.
enum Text_control { Text_field = 1, Size_field = 7, Smaller, Larger };

// Renders the text with the program's own function, so the tests compare the brush with the
// renderer's result and hold no pixel sizes that depend on the font.
Size Size_of_text(const std::string& text, int font, const Text_style& style = {})
{
    return Render_text_to_bitmap(text, font, style, Load_image_library_surface).value().pixels.size();
}

// The replace tool cannot stay active with a new brush, so a freehand operation takes over, the
// discontinuous one because of the setting. The double click also confirms the window;
// painted_points must be empty, or one of its clicks would have reached the picture.
TEST(Text_window, A_bitmap_font_makes_a_colour_brush_even_under_the_replace_tool)
{
    Test_user user({.settings = {{"Auto_discontinuous", "yes"}}});
    user.click(Menu_button_id::Fill, Right_button).click(Menu_button_id::Text);
    user.double_click(user.position_of_text("Bold  "));

    EXPECT_EQ(Brush.size(), Size_of_text("AaBbCcDdEeFf012345", 0));
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
    EXPECT_EQ(Current_operation, Operation_id::Discontinuous_freehand);
    EXPECT_FALSE(Colorize_mode);
    EXPECT_THAT(user.painted_points(), testing::IsEmpty());
    EXPECT_TRUE(user.screen_equals_redraw());
}

// Without antialiasing the text has one colour, gives a mono brush and leaves Smear_mode on. With
// it the brush has many shades, so the alpha effect is installed and Smear_mode goes off.
TEST(Text_window, TrueType_text_is_blended_when_antialiased_and_else_of_one_colour)
{
    Test_user user;
    const int font = Nb_fonts - 1;
    Smear_mode = true;
    user.click(Menu_button_id::Text).fill_in(Text_field, "Hi").click_label("DejaVu").press('a').press('b');
    user.press(SDLK_RETURN);
    EXPECT_EQ(Brush.size(), Size_of_text("Hi", font, {.bold = true}));
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Mono_brush);
    EXPECT_TRUE(Smear_mode);

    // Text, font and bold are not entered again: the window remembers them from the last confirmed
    // time. The key toggles, so this second 'a' turns on the antialiasing that the first one
    // turned off.
    user.click(Menu_button_id::Text).press('a').fill_in(Size_field, "12").press(SDLK_RETURN);
    EXPECT_EQ(Brush.size(), Size_of_text("Hi", font, {.size = 12, .antialias = true, .bold = true}));
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
    EXPECT_EQ(Effect_function, Effect_alpha_colorize);
    EXPECT_FALSE(Smear_mode);
}

/// A PCX whose lines of 2 bytes are shorter than its width of 4 pixels, with its palette.
std::string Pcx_of_short_lines()
{
    // The corners 0 to 3 and 0 to 2 are inclusive, making 4 by 3 pixels. Three lines of 2 bytes
    // need the values 1 to 6; the 12 is the marker that a PCX file has before its 256 colours of 3
    // bytes, which are the 768 bytes added next.
    Bytes bytes = Pcx_header({0, 0, 3, 2}, 2, 0);
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 12});
    bytes.resize(bytes.size() + 768, 0x80);
    return {bytes.begin(), bytes.end()};
}

TEST(Text_window, A_font_file_that_would_lead_the_image_library_astray_gets_a_warning)
{
    // Declares 2 by 2 pixels, 2 colours and 1 character per pixel. The first case then breaks off
    // inside the second row, and the second uses 'z', which is not among the declared colours.
    const std::string xpm_start = "/* XPM */\nstatic char* f[] = {\n\"2 2 2 1\",\n\"a c #000000\",\n\"b c #FF0000\",\n";
    const struct {
        std::string name;
        const char* extension;
        std::string contents;
    } cases[] = {
        {"Cut_short", ".xpm", xpm_start + "\"ab\",\n\"b"},
        {"Odd_colour", ".xpm", xpm_start + "\"ab\",\n\"bz\"\n};\n"},
        {"Narrow", ".pcx", Pcx_of_short_lines()},
    };
    Test_user user;
    for (const auto& font : cases) {
        Write_text(user.directory() / (font.name + font.extension), font.contents);
        Add_font(user.directory() / (font.name + font.extension));
    }

    user.click(Menu_button_id::Text);
    for (const auto& font : cases) {
        SCOPED_TRACE(font.name);
        user.click_label(font.name);
        EXPECT_EQ(user.window_title(), "Warning");
        EXPECT_TRUE(user.sees("Error loading font."));
        // Closes the warning, which must lead back to the text window so that the next font can be
        // tried. The bitmap font chosen at the end shows that the failures did no lasting harm.
        user.press('o');
        EXPECT_EQ(user.window_title(), "Text");
    }
    user.click_label("Bold").press(SDLK_RETURN);
    EXPECT_EQ(Brush.size(), Size_of_text("AaBbCcDdEeFf012345", 0));
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Text_window, The_size_keeps_to_its_limits)
{
    // Typed sizes are held to 1 to 500 before the button acts: 900 becomes 500 and one step down
    // gives 499. The Larger button stops at 255, although typing can go beyond it.
    const struct {
        const char* typed;
        Text_control button;
        const char* shown;
    } cases[]{{"0", Smaller, "  1"}, {"900", Smaller, "499"}, {"254", Larger, "255"}, {"255", Larger, "255"}};

    Test_user user;
    user.click(Menu_button_id::Text);
    for (const auto& test : cases) {
        user.fill_in(Size_field, test.typed).click_control(test.button);
        EXPECT_EQ(user.text_in_window({222, 45}, 3), test.shown);
    }
}

// The first half closes the window by its own shortcut, which counts as cancelling and gives no
// flash. The second confirms a text that is too wide, which flashes and must leave the brush, its
// shape and the button untouched.
TEST(Text_window, Cancelling_or_a_text_too_wide_for_a_brush_leaves_the_brush)
{
    Test_user user;
    const Image_buffer before = Brush;
    user.click(Menu_button_id::Text).fill_in(Text_field, std::string(80, 'W'));
    user.press(Button_shortcut(Menu_button_id::Text));
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_FALSE(user.flashed());

    user.click(Menu_button_id::Text).press('a').fill_in(Size_field, "500").click_label("DejaVu");
    user.press(SDLK_RETURN).wait(600);
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Brush, before);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Round);
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Text].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

}  // namespace
