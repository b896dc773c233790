/*
 * Checks the help chapters, the help window, the shortcut window, the statistics and the opening
 * banner. Because the help is drawn as pixels, helpers read it back by comparing cells of the
 * screen with the skin's fonts, and the tests then work with plain text. Chapters are also checked
 * as data, since dialogs find their help by title and a renamed title would send them to the wrong
 * place. The shortcut tests edit the live key table through the window and look at it through
 * Keys_of.
 */
#include "core/input/shortcuts.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "menus/help/chapters.h"
#include "menus/help/help.h"
#include "menus/help/shortcut_window.h"
#include "menus/help/statistics.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/window.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::StartsWith;
using Id = Menu_button_id;

namespace {

constexpr const char* Help_title = "Help / About...";
// Numbers of the shortcut window's controls, as click_control expects them. They count on from 4,
// so Second_key is 6; the order must follow the window's.
enum Shortcut_control { First_key = 4, Remove_first, Second_key, Remove_second };

// Position within the window of a character cell of 6 by 8 pixels. Column 30 of row 3 is at 193,
// 43.
Point Cell(int column, int row)
{
    return {13 + 6 * column, 19 + 8 * row};
}

// Takes the screen as an argument so that a whole row can be read from a single capture.
Image_buffer Glyph_shown(const Test_user& user, const Image_buffer& screen, int column, int row)
{
    return Image_buffer(screen.view().part(Rect_at(user.position_in_window(Cell(column, row)), Help_glyph_size)));
}

/// Reads a row of the help window, with '?' for what is in neither help font. A highlighted run is put in brackets.
std::string Row_shown(const Test_user& user, int row)
{
    const Image_buffer screen = user.screen();
    std::string text;
    bool was_lit = false;
    for (int column = 0; column < Help_columns; ++column) {
        Image_buffer glyph = Glyph_shown(user, screen, column, row);
        // A cell counts as highlighted when it has no black pixel. Its bottom row is left out of
        // the test, as black there says nothing about the highlight.
        const bool lit = std::count(glyph.pixels.begin(), glyph.pixels.end() - glyph.width, MC_Black) == 0;
        if (lit) {
            for (Color& pixel : glyph.pixels)
                pixel = pixel == MC_White ? MC_Light : pixel == MC_Light ? MC_Dark : MC_Black;
        }
        // A bracket is written only where the highlight changes, so a run that reaches the last
        // column gets no closing one.
        if (lit != was_lit) text += lit ? '[' : ']';
        was_lit = lit;

        char found = '?';
        // Goes downwards and lets later matches overwrite earlier ones, so among identical glyphs
        // the lowest code wins. An empty cell therefore reads as a space even if a higher code is
        // blank too.
        for (int code = 255; code >= ' '; --code) {
            for (const Help_font* font : {&Gfx->Help_font_norm, &Gfx->Help_font_bold}) {
                if (std::ranges::equal((*font)[code].pixels, glyph.pixels)) found = static_cast<char>(code);
            }
        }
        text += found;
    }
    // Removes trailing blanks. For a blank row the search gives npos, which plus one is 0, so the
    // whole text is erased and the result is empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Compares letter by letter from the top left cell, advancing by each glyph's own width. It looks
// no further than the given text, so the start of a longer title is enough.
bool Shows_title_at_top(const Test_user& user, std::string_view title)
{
    const Image_buffer screen = user.screen();
    Point at = user.position_in_window(Cell(0, 0));
    for (const char letter : title) {
        // The title font begins at the space, so A, code 65, is entry 33.
        const Const_block_view wanted = Gfx->Help_font_title[letter - ' '].view();
        if (Image_buffer(screen.view().part(Rect_at(at, wanted.size()))) != Image_buffer(wanted)) return false;
        at.x += wanted.width;
    }
    return true;
}

// Index of the chapter line shown first. The help window must be the top one, or this reads
// another window's scroller.
int Top_line()
{
    return Top_window().scrollers.front().position;
}

// Refers to the live entry for a left click on the button: tests both set keys through it and see
// the window's changes in it.
Shortcut_pair& Keys_of(Id button)
{
    return Locate_shortcut_slot(Button_shortcut(button));
}

// Runs the window as an action of the user, so the clicks chained after it go to the open window.
Test_user& Edit_shortcut(Test_user& user, Id button)
{
    return user.run([button] { Window_set_shortcut(Button_shortcut(button)); });
}

}  // namespace

TEST(Help_text, Fits_the_window_and_has_what_the_dialogs_look_up)
{
    // Number of lines of each chapter, by index. Adding or removing a help line means changing its
    // count here.
    constexpr int line_counts[Help_chapter_count]{
        12, 22, 237, 267, 15, 21,  12,  10, 8,  6,  8,  8,  13, 104, 81, 40, 30, 46, 60, 33, 31,  7,  11, 8,  24,
        14, 72, 27,  22,  14, 144, 466, 38, 22, 22, 93, 31, 60, 21,  46, 13, 18, 16, 20, 11, 174, 16, 16, 10, 257};
    // Titles that must exist in a chapter because a dialog asks for them. A title that is not
    // found is no error in the window, which then just opens at the top of the chapter, so this
    // test is where a renamed one shows up.
    const std::map<int, std::vector<std::string>> looked_up{
        {Chapter_of(Id::Adjust), {"PICTURE TRANSFORM"}},
        {Chapter_of(Id::Brush_effects), {"VAVOV AVIZURI"}},
        {Chapter_of(Id::Effects),
         {"SHADE", "QUICK SHADE", "STENCIL", "MASK", "GRID", "SIEVE", "TRANSPARENCY", "SMOOTH", "SMEAR", "TILING"}},
        {Chapter_of(Id::Settings), {"SKINS"}},
        {Chapter_of(Id::Palette_editor), {"PALETTE OPTIONS"}},
        {Chapter_of(Detailed_settings_chapter), {"GUI", "INPUT", "EDITING", "FILE SELECTOR", "FILE FORMAT OPTIONS"}},
    };

    for (int chapter = 0; chapter < Help_chapter_count; ++chapter) {
        SCOPED_TRACE(chapter);
        const Help_chapter lines = Read_help_chapter(chapter);
        EXPECT_EQ(std::ssize(lines), line_counts[chapter]);

        std::vector<std::string> titles;
        std::vector<Shortcut_id> shortcuts;
        for (const Help_line& line : lines) {
            EXPECT_LE(std::ssize(line.text), Help_columns) << line.text;
            if (line.type == Help_line_type::Title_top) {
                EXPECT_THAT(line.text, testing::MatchesRegex("[A-Z -]{1,22}"));
                titles.push_back(line.text);
            } else if (line.type == Help_line_type::Key) {
                EXPECT_NE(line.shortcut, Shortcut_id::None) << line.text;
                shortcuts.push_back(line.shortcut);
            }
        }

        if (looked_up.contains(chapter)) {
            EXPECT_THAT(titles, testing::IsSupersetOf(looked_up.at(chapter)));
        }
        if (chapter == Shortcuts_chapter) {
            for (const Shortcut_definition& row : ConfigKey) EXPECT_THAT(shortcuts, testing::Contains(row.id));
        } else if (chapter >= General_chapter_count) {
            const Shortcut_id own = Button_shortcut(static_cast<Id>(chapter - General_chapter_count));
            // After the general chapters comes one for each button, in the order of the button
            // ids. It must offer the button's own left click shortcut exactly once, or not at all
            // if the button has no such definition.
            EXPECT_EQ(std::ranges::count(shortcuts, own), Find_shortcut_definition(own) != nullptr ? 1 : 0);
        }
    }
}

TEST(Help_window, The_key_opens_it_on_the_button_under_the_pointer_and_closes_it_again)
{
    Test_user user;
    user.move_to(user.position_of(Id::Layer_remove)).press(SDLK_F1);
    EXPECT_TRUE(Shows_title_at_top(user, "DROP LAYER"));
    EXPECT_EQ(Row_shown(user, 2), "LEFT OR RIGHT CLICK");
    EXPECT_EQ(Row_shown(user, 6), "");
    // The chapter is shorter than the window, so none of these keys may scroll it. The casts give
    // the list a single element type, which the loop needs.
    for (const int key : {int{SDLK_DOWN}, int{SDLK_END}, int{SDLK_PAGEDOWN}, Wheel_down_key}) user.press(key);
    EXPECT_EQ(Top_line(), 0);
    EXPECT_TRUE(user.display_is_up_to_date());

    user.press(SDLK_F1);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_FALSE(Buttons_Pool[Id::Help].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Help_window, A_dialog_opens_it_at_its_title_and_a_click_comes_back_there)
{
    Test_user user;
    user.press(Shift_modifier | 'g').press(SDLK_F1);
    EXPECT_TRUE(Shows_title_at_top(user, "GRID"));
    user.press(SDLK_RETURN);
    EXPECT_EQ(user.window_title(), "Grid");

    // The help button, used with no dialog open, comes back to the place last shown.
    user.click_label("Cancel").click(Id::Help);
    EXPECT_TRUE(Shows_title_at_top(user, "GRID"));

    // An unknown title falls back to the start of the chapter, whose own title is DRAW MODES.
    user.click_label("Exit").run([] { Open_help_window({Id::Effects, "NO SUCH TITLE"}); });
    EXPECT_TRUE(Shows_title_at_top(user, "DRAW MODES"));
}

TEST(Help_window, Each_small_window_has_its_own_topic_and_stays_open_under_it)
{
    const std::pair<Shortcut_id, const char*> topics[]{
        {Shortcut_id::Mask_menu, "MASK"},
        {Shortcut_id::Stencil_menu, "STENCIL"},
        {Shortcut_id::Smooth_menu, "SMOOTH"},
        {Shortcut_id::Colorize_menu, "TRANSPARENCY"},
        {Shortcut_id::Tiling_menu, "TILING"},
        {Button_shortcut(Id::Airbrush, Right_button), "SPRAY"},
        {Button_shortcut(Id::Page, Right_button), "SPARE"},
        {Button_shortcut(Id::Resolution), "RESOLUTION AND"},
    };
    Test_user user;
    for (const auto& [opener, title] : topics) {
        const Image_buffer dialog = user.press(opener).screen();
        EXPECT_TRUE(Shows_title_at_top(user.press(SDLK_F1), title)) << title;
        // The dialog must look exactly as it did before the help covered it.
        EXPECT_EQ(user.press(SDLK_RETURN).screen(), dialog) << title;
        user.press(Platform_cancel_key);
    }
}

TEST(Help_window, Keys_scroll_inside_the_chapter)
{
    constexpr int last = 237 - 16;
    // Each line follows from the one before. A page is 15 lines, keeping one in view: from 1 to
    // 16, and back from 19 to 4. The wheel moves 3. Both ends clamp, and the key l changes to the
    // licence, whose 22 lines end at 6.
    constexpr std::pair<int, int> steps[]{
        {SDLK_UP, 0},          {SDLK_DOWN, 1},
        {SDLK_PAGEDOWN, 16},   {Wheel_down_key, 19},
        {SDLK_PAGEUP, 4},      {Wheel_up_key, 1},
        {SDLK_PAGEUP, 0},      {SDLK_END, last},
        {SDLK_DOWN, last},     {SDLK_UP, last - 1},
        {SDLK_PAGEDOWN, last}, {SDLK_HOME, 0},
        {Wheel_down_key, 3},   {'l', 0},
        {SDLK_END, 22 - 16},
    };
    Test_user user;
    user.click(Id::Help).click_label("Help");
    for (const auto& [key, line] : steps) {
        user.press(key);
        EXPECT_EQ(Top_line(), line) << Describe_key_code(key);
    }

    user.click_in_window({295, 22});  // The scroller's upper arrow.
    EXPECT_EQ(Top_line(), 22 - 17);
    EXPECT_EQ(Row_shown(user, 0), Read_help_chapter(License_chapter)[22 - 17].text);
}

TEST(Help_window, A_click_on_a_key_line_changes_the_key_that_it_shows)
{
    Test_user user;
    user.run([] { Open_help_window({Id::Layer_remove}); });
    // Pressing on one line and releasing on the key line is not a click on it. Neither this nor
    // the clicks on lines without a key may leave the help.
    user.drag(user.position_in_window(Cell(30, 2)), user.position_in_window(Cell(30, 3)));
    user.click_in_window(Cell(30, 4)).click_in_window(Cell(30, 12));
    EXPECT_EQ(user.window_title(), Help_title);

    user.click_in_window(Cell(30, 3));
    EXPECT_TRUE(user.sees("Delete a layer"));
    // The new keys must appear in the help below at once. The pointer is moved off the row before
    // it is read.
    user.click_control(Remove_first).click_label("OK").move_to({0, 0});
    EXPECT_EQ(Row_shown(user, 3), "(Key:[None])");

    user.click_in_window(Cell(30, 3)).click_control(First_key).press(SDLK_F13);
    user.click_control(Second_key).press(SDLK_F14).click_label("OK").move_to({0, 0});
    EXPECT_EQ(Row_shown(user, 3), "(Key:[F13 or F14])");
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST(Help_window, Key_names_that_do_not_fit_are_cut)
{
    Test_user user;
    constexpr Key_code held = Ctrl_modifier | Alt_modifier | Shift_modifier;
    Keys_of(Id::Layer_remove) = {held | SDLK_F10, held | SDLK_F11};
    user.move_to({0, 0}).run([] { Open_help_window({Id::Layer_remove}); });
    // The full line would take 46 characters. Only 44 are shown, the last of them the cut mark,
    // and the highlight runs to the edge, so there is no closing bracket.
    EXPECT_EQ(Row_shown(user, 3), "(Key:[Ctrl+Alt+Shift+F10 or Ctrl+Alt+Shift+F\x85");
}

TEST(Shortcut_window, OK_takes_the_keys_from_other_shortcuts_unless_they_may_be_shared)
{
    Test_user user;
    Edit_shortcut(user, Id::Lines).click_control(First_key);
    EXPECT_TRUE(user.sees("*PRESS KEY OR BUTTON*"));
    // Gives the same key to both slots. OK keeps it once, and takes it from Draw, which had it
    // until now.
    user.press('d').click_control(Second_key).press('d').click_label("OK");
    EXPECT_THAT(Keys_of(Id::Lines), ElementsAre('d', No_key));
    EXPECT_THAT(Keys_of(Id::Draw), ElementsAre(No_key, No_key));

    // With sharing allowed, Fill gets the key as its second one and Lines keeps it too.
    Config.Allow_multi_shortcuts = true;
    Edit_shortcut(user, Id::Fill).click_control(Second_key).press('d').press(SDLK_RETURN);
    EXPECT_THAT(Keys_of(Id::Fill), ElementsAre('f', 'd'));
    EXPECT_THAT(Keys_of(Id::Lines), ElementsAre('d', No_key));
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Shortcut_window, Cancel_brings_back_the_keys_of_the_opening)
{
    Test_user user;
    Keys_of(Id::Lines) = {SDLK_F13, SDLK_F14};
    // While a key is awaited, the cancel key ends only the waiting: the window stays open and
    // still shows the old key.
    Edit_shortcut(user, Id::Lines).click_control(First_key).press(Platform_cancel_key);
    EXPECT_EQ(user.text_in_window({32, 33}, 4), "F13 ");

    user.click_label("Reset default");
    // The default is in the live table before OK is pressed, so Cancel has to restore the keys and
    // cannot simply discard a copy.
    EXPECT_THAT(Keys_of(Id::Lines), ElementsAre('l', No_key));
    user.click_control(Second_key).press('d').click_control(Remove_first).click_label("Cancel");
    EXPECT_THAT(Keys_of(Id::Lines), ElementsAre(SDLK_F13, SDLK_F14));
    // Keys are taken from other shortcuts on OK only, so Draw still has its own after Cancel.
    EXPECT_THAT(Keys_of(Id::Draw), ElementsAre('d', No_key));
}

TEST(Shortcut_window, Return_can_be_captured_and_closes_it)
{
    Test_user user;
    // While a key is awaited, Return is stored like any other, and the window closes with it
    // without a further press.
    Edit_shortcut(user, Id::Lines).click_control(Second_key).press(SDLK_RETURN);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_THAT(Keys_of(Id::Lines), ElementsAre('l', SDLK_RETURN));
}

TEST(Shortcut_window, Only_flashes_for_a_button_that_cannot_have_keys)
{
    Test_user user;
    // The wait gives the flash time to run before it is checked.
    Edit_shortcut(user, Id::Choose_color).wait(1000);
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Windows_open(), 0);
}

TEST(Statistics, Byte_counts_change_their_unit_above_a_hundred_of_the_next)
{
    using enum Byte_unit;
    // A unit is used up to and including a hundred of the next one: 100 times 1024 is 102400
    // bytes, and one byte more turns to Kilobytes, rounded down. The second argument is the
    // largest unit allowed, so 200 Gigabytes are written as 204800 Megabytes when that is the
    // limit.
    EXPECT_EQ(Describe_byte_count(102'400, Megabytes), "102400 bytes");
    EXPECT_EQ(Describe_byte_count(102'401, Megabytes), "100 Kilobytes");
    EXPECT_EQ(Describe_byte_count(104'857'600, Megabytes), "102400 Kilobytes");
    EXPECT_EQ(Describe_byte_count(104'857'601, Megabytes), "100 Megabytes");
    EXPECT_EQ(Describe_byte_count(200ULL << 30, Megabytes), "204800 Megabytes");
    EXPECT_EQ(Describe_byte_count(200ULL << 30, Gigabytes), "200 Gigabytes");
}

TEST(Statistics, Tell_about_the_picture_and_show_no_space_in_a_directory_that_is_gone)
{
    Test_user user;
    user.click({10, 10});
    // This directory is never created. The window must cope by naming the root and showing 0
    // bytes.
    Main_current_directory = user.directory() / "gone";
    user.click(Id::Help, Right_button);
    // A picture of 320x240 takes 76800 bytes, or 75 Kb, so three of them make 225 Kb.
    EXPECT_EQ(user.text_in_window({162, 59}, 11), "3 (225 Kb) ");
    EXPECT_EQ(user.text_in_window({10, 67}, 16), "Free space on /:");
    EXPECT_EQ(user.text_in_window({146, 67}, 8), "0 bytes ");
    EXPECT_EQ(user.text_in_window({122, 91}, 8), "320x240 ");
    EXPECT_EQ(user.text_in_window({122, 99}, 2), "2 ");

    user.press(Shift_modifier | SDLK_F1);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_FALSE(Buttons_Pool[Id::Help].pressed);
}

TEST(Banner, The_click_that_closes_it_paints_nothing)
{
    Test_user user({.settings = {{"Opening_message", "yes"}}});
    EXPECT_THAT(user.window_title(), StartsWith("Quoril version "));
    // Pressing the button leaves the banner open and releasing it closes it. Were it closed on the
    // press, the rest of the click would reach the picture.
    user.move_to({5, 5}).hold();
    EXPECT_EQ(Windows_open(), 1);
    user.release();
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_THAT(user.painted_points(), testing::IsEmpty());
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Banner, The_key_that_closes_it_does_nothing_else)
{
    Test_user user({.settings = {{"Opening_message", "yes"}}});
    // This key normally opens the help, so no open window means that the banner used it up.
    user.press(SDLK_F1);
    EXPECT_EQ(Windows_open(), 0);
}
