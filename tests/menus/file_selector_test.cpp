/*
 * Works the file selector, saving, loading and quitting, mostly through a simulated user whose
 * files live in a scratch directory. A typical test paints a dot to make the picture count as
 * changed, opens a window from a menu button, fills in its fields and then reads the files, the
 * globals and the screen. Filling in the name field also confirms it, so other fields are set
 * first. Expect_untouched_new_picture is the shared check that a cancelled, failed or partial
 * operation left name, format, changes and windows alone.
 */
#include "core/input/keys.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"
#include "core/text.h"
#include "draw/brush.h"
#include "files/load_save.h"
#include "files/safety_backups.h"
#include "menus/files/file_buttons.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/operation_state.h"
#include "screen/view.h"
#include "screen/window/window.h"
#include "support/test_user.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

enum Control { Format_list = 6, Comment_field, Name_field, Drives, First_bookmark };

constexpr auto Save = Menu_button_id::Save;
constexpr auto Load = Menu_button_id::Load;
constexpr auto Quit = Menu_button_id::Quit;
constexpr Point Dot{10, 10};

std::string Without_padding(std::string text)
{
    // For text of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // goes.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Name_shown(const Test_user& user)
{
    return Without_padding(user.text_in_window({82, 48}, 27));
}

/// An IMG file of 5 by 3 pixels of colour 1, which is yellow.
void Write_small_picture(const std::string& path)
{
    // Width 5 and height 3 stand as two-byte numbers, low byte first, at offsets 6 and 8.
    Bytes bytes{0x01, 0x00, 0x47, 0x12, 0x6D, 0xB0, 5, 0, 3, 0};
    // A header of 128 bytes and 256 colours of three bytes come before the 15 pixel bytes, 911 in
    // all. Red and green of colour 1 lie at 128 + 3 and 128 + 4.
    bytes.resize(128 + 768);
    bytes[128 + 3] = bytes[128 + 4] = 255;
    bytes.insert(bytes.end(), 5 * 3, 1);
    Write_bytes(path, bytes);
}

void Expect_untouched_new_picture()
{
    EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");
    EXPECT_EQ(Main_fileformat, File_format::Gif);
    // Holds once the test has painted something, since a fresh picture does not count as modified.
    // Call this helper after a change, or it fails.
    EXPECT_TRUE(Main_image_is_modified);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_FALSE(Buttons_Pool[Save].pressed || Buttons_Pool[Load].pressed);
}

TEST(Saving, A_picture_comes_back_with_its_name_format_and_comment)
{
    Test_user user;
    user.click(Dot).click(Save);
    EXPECT_EQ(user.window_title(), "Save picture");
    EXPECT_EQ(Name_shown(user), "NO_NAME.GIF");
    user.choose(Format_list, "png");
    EXPECT_EQ(Name_shown(user), "NO_NAME.png");
    // The bare name gets the extension of the chosen format.
    user.fill_in(Comment_field, "At dawn").fill_in(Name_field, "harbour");

    EXPECT_THAT(Read_text(user.directory() / "harbour.png"), StartsWith("\x89PNG"));
    EXPECT_FALSE(Main_image_is_modified);
    EXPECT_EQ(Main_fileformat, File_format::Png);
    EXPECT_EQ(Main_comment, "At dawn");
    EXPECT_TRUE(user.sees("harbour.png"));
    EXPECT_TRUE(user.display_is_up_to_date());

    // The second dot was not saved, so loading again asks first, and leaves the first dot alone on
    // the picture.
    user.click({20, 20}).click(Load, Right_button).click_label("Yes");
    EXPECT_THAT(user.painted_points(), ElementsAre(Dot));
    EXPECT_EQ(Main_comment, "At dawn");
    EXPECT_FALSE(Main_image_is_modified);
    EXPECT_TRUE(user.screen_equals_redraw());
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST(Saving, A_file_is_only_replaced_after_asking_and_is_then_kept_as_a_backup)
{
    Test_user user({.settings = {{"Backup", "yes"}}});
    Write_text(user.directory() / "pic.sci", "old");
    Write_text(user.directory() / "pic.BAK", "older");
    // With the format sc? the bare name becomes pic.sci, which exists, so the program asks.
    user.click(Dot).click(Save).choose(Format_list, "sc?").fill_in(Name_field, "pic").click_label("No");
    EXPECT_EQ(Read_text(user.directory() / "pic.sci"), "old");
    Expect_untouched_new_picture();

    user.click(Save).fill_in(Name_field, "pic").click_label("Yes");
    EXPECT_EQ(Main_page().file_name, "pic.sci");
    EXPECT_EQ(Read_text(user.directory() / "pic.BAK"), "old");

    const std::string first = Read_text(user.directory() / "pic.sci");
    user.click({20, 20}).click(Save, Right_button).click_label("Yes");
    EXPECT_TRUE(Read_text(user.directory() / "pic.BAK") == first);
    EXPECT_TRUE(Read_text(user.directory() / "pic.sci") != first);
    EXPECT_FALSE(Main_image_is_modified);
}

TEST(Saving, Through_a_link_the_old_file_is_kept_beside_itself)
{
    Test_user user({.settings = {{"Backup", "yes"}}});
    const Scratch_directory elsewhere;
    Write_text(elsewhere / "pic.gif", "old");
    // The name in the user's directory is a link, and the file it leads to is replaced. The backup
    // therefore belongs in the target's directory, which must end up with just the two files.
    ASSERT_EQ(symlink((elsewhere / "pic.gif").c_str(), (user.directory() / "pic.gif").c_str()), 0);
    user.click(Dot).click(Save).fill_in(Name_field, "pic.gif").click_label("Yes");

    EXPECT_THAT(elsewhere.names(), ElementsAre("pic.BAK", "pic.gif"));
    EXPECT_EQ(Read_text(elsewhere / "pic.BAK"), "old");
    EXPECT_THAT(Read_text(elsewhere / "pic.gif"), StartsWith("GIF89a"));
    EXPECT_FALSE(Main_image_is_modified);
}

TEST(Saving, A_palette_a_brush_and_a_refused_picture_leave_the_picture_unsaved)
{
    Test_user user;
    // A palette file does not hold the picture, so saving one must not take over its name or
    // format, or clear its modified state.
    user.click(Dot).click(Save).choose(Format_list, "pal").fill_in(Name_field, "colours");
    EXPECT_THAT(Read_text(user.directory() / "colours.pal"), StartsWith("JASC-PAL"));
    Expect_untouched_new_picture();

    user.press(Shortcut_id::Save_brush).choose(Format_list, "bmp").fill_in(Name_field, "brush");
    EXPECT_THAT(Read_text(user.directory() / "brush.bmp"), StartsWith("BM"));
    Expect_untouched_new_picture();

    user.click(Save).choose(Format_list, "c64").fill_in(Name_field, "wrong_size").press(SDLK_RETURN);
    EXPECT_TRUE(user.flashed());
    Expect_untouched_new_picture();
}

TEST(Saving, A_c64_picture_is_checked_and_asked_about_before_its_file_is_made)
{
    Test_user user({.arguments = {"-mode", "320x200"}});
    ASSERT_EQ(Main_image_size(), (Size{320, 200}));
    const auto paint = [](std::vector<Color> colors) {
        // The colours go straight into the layer, past the drawing tools, so the visible image has
        // to be rebuilt before it is saved.
        std::ranges::copy(colors, Current_layer().pixels);
        Rebuild_main_visible_image();
    };
    // The 16 values fill the top row of the first two 8 by 8 cells; the rest of the picture is 0.
    // So 1 to 16 make 17 colours with it, 1, 2 and 0 make three in the first cell, and all 1 makes
    // two per cell. The last case passes the colour checks and fails on opening the file.
    const struct {
        const char* what;
        std::vector<Color> first_pixels;
        bool asks;
        const char* warning;
    } cases[]{
        {"17 colours", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false, "Error: Max 16 colors"},
        {"3 colours in a cell",
         {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true,
         "More than 2 colors in 8x8 pixels"},
        {"2 colours in each cell", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, "File open failed"},
    };
    // As when the card that the picture came from has been taken out.
    Main_page().file_directory = user.directory() / "card";
    Main_page().file_name = "pic.c64";
    Main_fileformat = File_format::C64;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        paint(each.first_pixels);
        user.click(Save, Right_button);
        if (each.asks) {
            ASSERT_EQ(user.window_title(), "c64 settings");
            user.click_label("Save");
        }
        EXPECT_EQ(user.window_title(), "Warning!");
        EXPECT_TRUE(user.sees(each.warning));
        user.press(SDLK_RETURN);
        EXPECT_EQ(user.window_title(), "");
        EXPECT_TRUE(user.flashed());
    }
    // Escape in the settings window gives up without a warning, and no attempt has made the card
    // directory.
    user.click(Save, Right_button).press(SDLK_ESCAPE);
    EXPECT_EQ(user.window_title(), "");
    EXPECT_THAT(user.directory().names(), testing::Not(testing::Contains("card")));
}

TEST(Saving, A_flattened_copy_leaves_the_layers_still_to_be_saved)
{
    Test_user user;
    user.click(Dot).click(Menu_button_id::Layer_add).click({20, 20});
    // The program asks before it writes two layers as one. The picture takes the new name but
    // stays modified, so quitting still asks.
    user.click(Save).choose(Format_list, "png").fill_in(Name_field, "flat").click_label("Yes");
    EXPECT_THAT(Read_text(user.directory() / "flat.png"), StartsWith("\x89PNG"));
    EXPECT_EQ(Main_page().file_name, "flat.png");
    EXPECT_TRUE(Main_image_is_modified);
    EXPECT_EQ(user.request_quit().window_title(), "Quit ?");
}

TEST(File_selector, Cancel_saves_loads_and_renames_nothing)
{
    Test_user user;
    Write_small_picture(user.directory() / "small.img");
    user.click(Dot);
    const std::vector<std::string> files = user.directory().names();

    user.click(Save).choose(Format_list, "png").fill_in(Comment_field, "Not kept");
    EXPECT_EQ(Name_shown(user), "NO_NAME.png");
    user.cancel_window();
    Expect_untouched_new_picture();
    EXPECT_EQ(Main_comment, "");

    user.click(Load).choose(Format_list, "(all)").click_label("small");
    EXPECT_EQ(Name_shown(user), "small.img");
    user.press(Platform_cancel_key);
    Expect_untouched_new_picture();
    EXPECT_THAT(user.painted_points(), ElementsAre(Dot));
    EXPECT_EQ(user.directory().names(), files);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Loading, A_picture_is_an_undo_step_that_ends_the_magnifier)
{
    Test_user user;
    Write_small_picture(user.directory() / "small.img");
    user.click(Dot).press(Shortcut_id::Zoom_4);
    // The first click picks the entry, the second takes it, and Yes gives up the unsaved dot.
    user.click(Load).choose(Format_list, "(all)").click_label("small").click_label("small").click_label("Yes");

    EXPECT_EQ(user.picture(), Image_buffer({5, 3}, 1));
    EXPECT_EQ(Main_page().file_name, "small.img");
    EXPECT_EQ(Main_fileformat, File_format::Img);
    EXPECT_FALSE(Main_image_is_modified || Main_magnifier_mode || Buttons_Pool[Menu_button_id::Magnifier].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
    EXPECT_THAT(user.click(Menu_button_id::Undo).painted_points(), ElementsAre(Dot));
}

TEST(Loading, A_declined_failed_or_palette_load_leaves_the_picture_its_name_and_its_changes)
{
    Test_user user;
    Write_small_picture(user.directory() / "small.img");
    Write_text(user.directory() / "letter.txt", "Not a picture.");
    Write_text(user.directory() / "one.pal", "JASC-PAL\n0100\n1\n1 2 3\n");
    user.click(Dot);

    // Each answer leads to a different end: declined, accepted but unreadable, and accepted with a
    // palette, which changes the colours and not the picture.
    for (const auto& [name, answer] : {std::pair{"small.img", "No"}, {"letter.txt", "Yes"}, {"one.pal", "Yes"}}) {
        SCOPED_TRACE(name);
        user.click(Load).fill_in(Name_field, name).click_label(answer);
        Expect_untouched_new_picture();
        EXPECT_THAT(user.painted_points(), ElementsAre(Dot));
        EXPECT_TRUE(user.screen_equals_redraw());
    }
    EXPECT_EQ(Main_palette[0], (Rgb{1, 2, 3}));

    user.click(Load).fill_in(Name_field, "missing.gif");
    EXPECT_TRUE(user.flashed());
    // The selector stays open after a missing name, so this key closes it. Had it closed already,
    // the key would open it and the check for open windows would fail.
    user.press(Button_shortcut(Load));
    Expect_untouched_new_picture();
}

TEST(Loading, A_brush_is_ready_to_draw_with)
{
    Test_user user({.settings = {{"Auto_discontinuous", "yes"}}});
    Write_small_picture(user.directory() / "small.img");
    // The line tool is replaced on loading because of the Auto_discontinuous setting. The handle
    // sits at 5 / 2 and 3 / 2, rounded down to 2, 1.
    user.click(Dot).click(Menu_button_id::Lines).move_to({50, 50}).press(Shortcut_id::Load_brush);
    EXPECT_EQ(user.window_title(), "Load brush");
    user.fill_in(Name_field, "small.img");

    EXPECT_EQ(Brush.size(), (Size{5, 3}));
    EXPECT_EQ((Point{Brush_offset_X, Brush_offset_Y}), (Point{2, 1}));
    EXPECT_EQ(Current_operation, Operation_id::Discontinuous_freehand);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
    EXPECT_TRUE(user.screen_equals_redraw());
    Expect_untouched_new_picture();
}

TEST(Loading, A_brush_read_from_a_file_ends_the_change_and_a_due_safety_backup_follows)
{
    Test_user user;
    Write_small_picture(user.directory() / "small.img");
    Write_text(user.directory() / "letter.txt", "Not a picture.");
    // After the wait a safety backup is due, but it is written when a change ends. The failed load
    // ends no change, and the good one does.
    user.click(Dot).click(Dot + Point{2, 0}).wait(61'000);

    const Size brush_before = Brush.size();
    user.press(Shortcut_id::Load_brush).fill_in(Name_field, "letter.txt");
    EXPECT_EQ(Brush.size(), brush_before);
    EXPECT_THAT(List_safety_backups('a'), IsEmpty()) << "Nothing was loaded, so nothing changed.";

    user.press(Shortcut_id::Load_brush).fill_in(Name_field, "small.img");
    EXPECT_EQ(Brush.size(), (Size{5, 3}));
    EXPECT_THAT(List_safety_backups('a'), ElementsAre("a000000.bkp"));
    EXPECT_EQ(Main_edits_since_safety_backup, 0);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Loading, The_video_mode_is_the_first_usable_one_that_holds_the_picture)
{
    // Mode 2 is passed over as imperfect. Room is judged with some slack: 328 by 204 still counts
    // as held by 320 by 200, while 329 is too wide and goes to 640 by 480. An original screen of
    // 100 by 100 counts before the picture's 900 by 900. If no mode holds the picture, the largest
    // is taken, and from mode 0 no change is made.
    Video_mode = {{{320, 240}}, {{320, 200}}, {{512, 384}, true, Mode_rating::Imperfect}, {{640, 480}}, {{800, 600}}};
    const struct {
        int current;
        Size screen, picture;
        int best;
    } cases[]{
        {3, {100, 100}, {900, 900}, 1}, {3, {}, {328, 204}, 1}, {1, {}, {329, 200}, 3},
        {1, {}, {2000, 1500}, 4},       {0, {}, {640, 480}, 0},
    };
    for (const auto& each : cases) {
        Current_resolution = each.current;
        Original_screen_X = each.screen.width;
        Original_screen_Y = each.screen.height;
        Main_image_width = each.picture.width;
        Main_image_height = each.picture.height;
        EXPECT_EQ(Best_video_mode_for_picture(), each.best) << each.picture.width;
    }
}

TEST(Loading, The_video_mode_follows_the_picture_until_the_safe_one_is_asked_for)
{
    Test_user user({.arguments = {"-mode", "800x600"}, .settings = {{"Auto_set_resolution", "yes"}}});
    Write_small_picture(user.directory() / "small.img");
    user.click(Load).fill_in(Name_field, "small.img");
    EXPECT_EQ(Current_resolution, 1);
    EXPECT_TRUE(user.screen_equals_redraw());

    user.click(Menu_button_id::Resolution, Right_button);
    EXPECT_EQ(Current_resolution, 0);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(File_selector, The_preview_waits_for_the_cursor_to_rest_and_leaves_nothing_behind)
{
    Test_user user({.settings = {{"Preview_delay", "10"}}});
    Write_small_picture(user.directory() / "small.img");
    // The selector is opened and closed once before this copy of the screen is taken, so what
    // differs later comes from the preview.
    const Image_buffer before = user.click(Load).press(Platform_cancel_key).screen();

    // Without pauses between actions the waits alone count: nothing after 400, the preview by 700.
    user.click(Load).choose(Format_list, "(all)").set_pause(0).press(SDLK_END).wait(400);
    EXPECT_FALSE(user.sees("5x   3"));
    EXPECT_TRUE(user.wait(300).sees("5x   3"));
    EXPECT_EQ(user.screen_pixel(user.position_in_window({183, 95})), 1);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_FALSE(user.press(SDLK_HOME).sees("5x   3"));

    user.press(Platform_cancel_key);
    const Rect above_status_line{0, 0, Screen_width, Menu_status_Y};
    EXPECT_EQ(Image_buffer(user.screen().view().part(above_status_line)),
              Image_buffer(before.view().part(above_status_line)));
}

TEST(File_selector, Keys_move_through_a_long_list)
{
    Test_user user;
    mkdir((user.directory() / "many").c_str(), 0700);
    // The two-digit names sort by number, so behind the parent entry file n is entry n, 30 entries
    // in all.
    for (int i = 1; i < 30; ++i) Write_text(user.directory() / Format("many/%02d.gif", i), "");
    user.set_pause(0).click(Load).fill_in(Name_field, "many");

    // Ten entries are visible, so the list can start at 20 at the latest. Page keys first go to
    // the edge of the visible part (9 from 0), then scroll by nine (10 to 19). The 1 finds 10.gif;
    // with no pause before it, the 7 continues the search to 17.gif.
    const struct {
        int key, first_visible, entry;
    } steps[]{
        {SDLK_UP, 0, 0},         {SDLK_PAGEDOWN, 0, 9},    {SDLK_DOWN, 1, 10},
        {SDLK_PAGEDOWN, 10, 19}, {Wheel_down_key, 13, 22}, {Wheel_down_key, 20, 29},
        {SDLK_DOWN, 20, 29},     {SDLK_PAGEUP, 20, 20},    {Wheel_up_key, 17, 17},
        {SDLK_UP, 16, 16},       {SDLK_HOME, 0, 0},        {'1', 6, 10},
        {'7', 13, 17},           {SDLK_END, 20, 29},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        user.press(step.key);
        EXPECT_EQ(Main_fileselector_position, step.first_visible);
        EXPECT_EQ(Name_shown(user), step.entry == 0 ? ".." : Format("%02d.gif", step.entry));
    }

    // With 29 entries left the last start is 19, and the cursor falls back to the new last file.
    user.press(SDLK_DELETE).click_label("Yes");
    EXPECT_FALSE(Path_exists("29.gif"));
    EXPECT_EQ(Name_shown(user), "28.gif");
    EXPECT_EQ(Main_fileselector_position, 19);

    // Going up puts the cursor on the directory just left. It still holds files, so deleting it
    // fails; for the parent entry the program does not even ask.
    user.press(SDLK_BACKSPACE);
    EXPECT_EQ(Name_shown(user), "many");
    user.press(SDLK_DELETE).click_label("Yes");
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(user.press(SDLK_HOME).press(SDLK_DELETE).window_title(), "Load picture");
    EXPECT_THAT(user.press(Button_shortcut(Menu_button_id::Help)).window_title(), StartsWith("Help"));
}

TEST(File_selector, A_bookmark_is_set_visited_renamed_and_cleared)
{
    Test_user user;
    const std::string long_name(200, 'x');
    const std::string path = user.directory() / (long_name + "/very_long_name");
    for (const std::string& each : {user.directory() / long_name, path}) mkdir(each.c_str(), 0700);
    Main_current_directory = path;

    user.click(Load).choose(First_bookmark, "Set");
    // Eight characters fit: a longer name keeps seven and ends in the character 0x85.
    EXPECT_EQ(Config.Bookmark_label[0], "very_lo\x85");
    // Too long for the 37 characters, the path is shown by its first three characters, an ellipsis
    // and the last directory.
    EXPECT_EQ(Without_padding(user.text_in_window({10, 84}, 37)), path.substr(0, 3) + ".../very_long_name");

    user.click_control(Drives).press(SDLK_RETURN);
    EXPECT_EQ(Main_current_directory, "/");
    user.click_control(First_bookmark);
    EXPECT_THAT(Main_current_directory, EndsWith("/very_long_name"));

    user.choose(First_bookmark, "Rename", Right_button).type("!\n");
    EXPECT_TRUE(user.sees("very_lo!"));
    user.choose(First_bookmark, "Clear", Right_button).click_label("Yes");
    EXPECT_THAT(Config.Bookmark_directory[0], IsEmpty());
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST(File_selector, An_empty_list_has_nothing_to_move_to_or_take)
{
    Test_user user;
    const std::string vanished = user.directory() / "vanished";
    // The process stands in a directory that is then removed, so the list has no entries, not even
    // the parent. The old position 40 must not survive into it.
    ASSERT_TRUE(mkdir(vanished.c_str(), 0700) == 0 && chdir(vanished.c_str()) == 0 && rmdir(vanished.c_str()) == 0);
    Main_current_directory = vanished;
    Main_fileselector_position = 40;

    user.click(Load).click_in_window({50, 120}).click_in_window({165, 130});
    for (const int key : {SDLK_END, SDLK_PAGEDOWN, SDLK_UP, SDLK_BACKSPACE, SDLK_DELETE, SDLK_a}) user.press(key);
    EXPECT_EQ(user.window_title(), "Load picture");
    EXPECT_EQ(Main_fileselector_position + Main_fileselector_offset, 0);
}

TEST(Quitting, Nothing_is_asked_without_changes)
{
    Test_user user;
    EXPECT_TRUE(user.request_quit().has_quit());
}

TEST(Quitting, The_program_stays_unless_the_work_is_saved_or_given_up)
{
    Test_user user;
    Write_text(user.directory() / "NO_NAME.GIF", "old");
    user.click(Dot).click(Quit).click_label("Stay");
    user.click(Quit).press(Button_shortcut(Quit));
    // Saving meets the old NO_NAME.GIF and asks; No must keep the program running, as must the
    // save that fails in the missing directory.
    user.click(Quit).press('s').click_label("No");
    Main_page().file_directory = user.directory() / "vanished";
    EXPECT_TRUE(user.click(Quit).press('s').flashed());
    ASSERT_FALSE(user.has_quit());
    Expect_untouched_new_picture();
    EXPECT_TRUE(user.click(Quit).press('d').has_quit());
}

TEST(Quitting, Work_that_undo_brought_back_after_a_load_is_asked_about)
{
    Test_user user;
    Write_small_picture(user.directory() / "small.img");
    // The loaded picture is unmodified, but undo returns to the page with the unsaved dot.
    user.click(Dot).click(Load).fill_in(Name_field, "small.img").click_label("Yes").click(Menu_button_id::Undo);
    EXPECT_EQ(user.request_quit().window_title(), "Quit ?");
}

TEST(Quitting, Each_modified_picture_is_asked_about)
{
    Test_user user;
    // The save deals with the picture in use and then switches to the other one, whose own dot the
    // check below sees.
    user.click(Dot).click(Menu_button_id::Page).click({20, 20}).click(Quit).press('s');
    EXPECT_EQ(user.window_title(), "Quit ?");
    EXPECT_THAT(user.painted_points(), ElementsAre(Dot));
    EXPECT_TRUE(user.press('s').has_quit());
    for (const char* name : {"NO_NAME.GIF", "NO_NAME2.GIF"})
        EXPECT_THAT(Read_text(user.directory() / name), StartsWith("GIF89a"));
}

}  // namespace
