/*
 * Runs whole scripts the way a user would, from a file, from the list window, by repeating the
 * last one or by a bound key, and checks the state afterwards. Covered are undo and error boxes,
 * refusal when memory is short, redrawing after a run, and the list with its folders, descriptions
 * and key bindings. The list tests share a fixture that builds a small folder tree in the user's
 * directory. The last group runs the scripts that come with the program and compares their results
 * with small pictures worked out by hand.
 */
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "draw/brush.h"
#include "menus/help/help_line.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/window/window.h"
#include "script/script_user.h"
#include "support/simulated_machine.h"

namespace {

using testing::ElementsAre;

// The count of 11 arguments is right for two settings, so the error comes from the 'x' given as
// the last one. By then two pixels and a color have changed; they stay after the error, and a
// single undo takes back pixels and palette together.
TEST(Script_run, One_that_fails_half_way_is_one_undo_step)
{
    Script_user user;
    user.draw({"123"});
    const Palette palette = Main_palette;
    user.run_script("putpicturepixel(0, 0, 7) setcolor(7, 1, 2, 3) putpicturepixel(1, 0, 8)\n"
                    "inputbox('t', 'a', 0, 0, 1, 0, 'b', 0, 0, 1, 'x')");
    EXPECT_EQ(user.window_title(), "Error running script");
    EXPECT_TRUE(user.sees("inputbox:"));
    EXPECT_TRUE(user.press('o').screen_equals_redraw());
    EXPECT_EQ(user.rows(), Rows{"783"});

    user.press('u');
    EXPECT_EQ(user.rows(), Rows{"123"});
    EXPECT_EQ(Main_palette, palette);
}

TEST(Script_run, Tells_why_a_script_did_not_run)
{
    Script_user user;
    // This has to come first, while no script has been run that could be repeated.
    EXPECT_TRUE(user.run(Repeat_last_script).sees("No script to repeat."));
    user.press('o');
    EXPECT_EQ(user.run_script("not lua").window_title(), "Error!");
    user.press('o');
    EXPECT_TRUE(user.run_file("/no/such/script.lua").sees("cannot open"));
    user.press('o');
    // The error value is a table and has no text to show, hence the general message.
    EXPECT_TRUE(user.run_script("error({})").sees("Unknown error running script!"));
    EXPECT_TRUE(user.press('o').screen_equals_redraw());
}

// The brush has 1000 * 1000 pixels, so a copy of it does not fit under the limit of 500'000, and
// the second limit is ten times tighter still. In both cases the script must not start at all:
// clearpicture(1) leaves no painted point.
TEST(Script_run, Does_not_begin_without_memory_for_the_undo_step_or_the_brush)
{
    Script_user user;
    user.run_script("setbrushsize(1000, 1000)");
    for (const std::size_t largest : {500'000, 50'000}) {
        Machine->largest_allocation = largest;
        user.run_script("clearpicture(1)").wait(1000);
        // The limit is lifted before the box is examined and closed, so that only the start of the
        // script meets the shortage.
        Machine->largest_allocation = SIZE_MAX;
        EXPECT_TRUE(user.sees("Out of memory!"));
        EXPECT_TRUE(user.press('o').painted_points().empty());
    }
}

// The finalizer of a global value runs when the Lua state is closed, after the last statement, so
// its disk tests that the screen is brought up to date later than that. The message box in the
// middle makes the program draw once with fore color 3 before the colors and the whole palette
// change.
TEST(Script_run, Leaves_the_screen_showing_everything_that_changed)
{
    Script_user user;
    user.move_to({20, 20});
    user.run_script("setforecolor(3) messagebox('') setforecolor(200) setbackcolor(201) "
                    "for i = 0, 255 do setcolor(i, i, 255 - i, i) end "
                    "kept = newproxy(true) getmetatable(kept).__gc = function() drawdisk(20, 20, 9, 5) end");
    user.press('o');
    EXPECT_TRUE(Palette_cell(200));
    EXPECT_EQ(Main_visible_image_backup.at(20, 20), 5);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

// The path is over 400 characters long and relative, and dofile finds step.lua only if the script
// runs in its own folder. Each run adds 1 to the pixel, so the first run and the repeat give 2.
// Slots 0 and 10, which nothing here binds, must neither paint nor open a window.
TEST(Script_run, Repeats_a_script_of_a_long_relative_path_in_its_own_folder)
{
    Script_user user;
    const std::string folder = std::string(200, 'a') + '/' + std::string(200, 'b');
    std::filesystem::create_directories(folder);
    Write_text(folder + "/step.lua", "putpicturepixel(0, 0, getpicturepixel(0, 0) + 1)");
    Write_text(folder + "/main.lua", "require 'paint' dofile 'step.lua'");
    user.run_file(folder + "/main.lua").run(Repeat_last_script);
    for (const int slot : {0, 10}) user.run([slot] { Run_bound_script(slot); });
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_EQ(user.picture_pixel({0, 0}), 2);
}

// Sets up a script folder with near misses, such as a file named just ".lua" and one without a
// dot, next to real scripts. The two with a body clear the picture to different colors, so a pixel
// tells which one ran.
class Script_list : public testing::Test {
protected:
    enum Control { Cancel = 1, Run = 5, Key_line };

    Script_list()
    {
        Config.Scripts_directory = user.directory() / "mine";
        for (const char* name : {"mine/sub", "mine/.dir"}) std::filesystem::create_directories(name);
        for (const char* name : {"RUN.LUA", ".lua", ".dot.lua", "notes.txt", "lua"}) write(name, "");
        write("x.lua", "clearpicture(1)");
        write("sub/deep.lua", "clearpicture(2)");
    }

    void write(const std::string& name, const std::string& text)
    {
        Write_text(user.directory() / "mine/" + name, text);
    }
    Test_user& open() { return user.click(Menu_button_id::Brush_effects, Right_button); }
    static int selection() { return Top_window().lists.front().selection(); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> shown;
        for (int line = 0; line < Top_window().lists.front().filled_lines(); ++line) {
            // The text is read at full width and the spaces are erased in place, so padding does
            // not matter, but spaces inside a name vanish too: the parent entry reads
            // "<-PARENTDIRECTORY".
            std::erase(shown.emplace_back(user.text_in_window({8, 18 + 8 * line}, 34)), ' ');
        }
        return shown;
    }

    /// Whether drawing these lines over the description would change nothing.
    bool describes(const std::array<std::string, 3>& lines)
    {
        // Each line is padded to 48 characters so that it also covers leftovers of a longer text.
        // If the screen is the same afterwards, the description already showed exactly these
        // lines; missing ones count as blank.
        const Image_buffer before = user.screen();
        for (int line = 0; line < 3; ++line) {
            std::string text = lines[line];
            text.resize(48, ' ');
            Render_help_line({8, 107 + 8 * line}, text, Help_line_type::Normal);
        }
        return user.screen() == before;
    }

    Script_user user;
};

// The extension is matched without regard to case, so RUN.LUA is listed. The files ".lua", "lua"
// and "notes.txt" stay out even when hidden files are shown.
TEST_F(Script_list, Holds_folders_and_scripts_and_hidden_ones_on_request)
{
    Config.Show_hidden_files = Config.Show_hidden_directories = false;
    EXPECT_TRUE(open().display_is_up_to_date());
    EXPECT_THAT(names(), ElementsAre("<-PARENTDIRECTORY", "sub", "RUN.LUA", "x.lua"));
    EXPECT_TRUE(user.click_control(Cancel).screen_equals_redraw());
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Brush_effects].pressed);

    Config.Show_hidden_files = Config.Show_hidden_directories = true;
    open();
    EXPECT_THAT(names(), ElementsAre("<-PARENTDIRECTORY", ".dir", "sub", ".dot.lua", "RUN.LUA", "x.lua"));
}

TEST_F(Script_list, Walks_through_folders_and_comes_back_to_the_last_script)
{
    std::filesystem::create_directory("mine/sub/!first");
    open().double_click(user.position_of_text("sub"));
    EXPECT_THAT(names(), ElementsAre("!first", "<-PARENTDIRECTORY", "deep.lua"));
    // Going up selects the folder just left, so the user can step back in.
    user.press(SDLK_BACKSPACE);
    EXPECT_EQ(names()[selection()], "sub");

    user.type("x").click_control(Run);
    EXPECT_EQ(user.picture_pixel({0, 0}), 1);
    EXPECT_TRUE(user.screen_equals_redraw());
    open();
    EXPECT_EQ(names()[selection()], "x.lua");
}

// A folder that does not exist lists only the way up. The first Backspace leads to "/", the second
// to the list of drives, for which the directory is empty. Asking for a key there changes nothing,
// and Return enters the drive.
TEST_F(Script_list, Shows_the_drives_above_a_top_folder)
{
    Config.Scripts_directory = "/no-such-folder";
    open();
    EXPECT_THAT(names(), ElementsAre("<-PARENTDIRECTORY"));
    user.press(SDLK_BACKSPACE).press(SDLK_BACKSPACE).click_control(Key_line);
    EXPECT_EQ(Config.Scripts_directory, "");
    EXPECT_EQ(user.text_in_window({8, 18}, 3), " / ");
    user.press(SDLK_RETURN);
    EXPECT_EQ(Config.Scripts_directory, "/");
}

// The description is at most three lines of 48 characters, taken from the comments at the very
// top. A tab shows as a space, a bare "--" as an empty line, and the first line that is not a
// comment ends it, so a leading blank line leaves none.
TEST_F(Script_list, Describes_a_script_by_its_leading_comments)
{
    const std::pair<std::string, std::array<std::string, 3>> cases[]{
        {"-- one\r\n--\n--\tthree\n-- four", {" one", "", " three"}},
        {"--" + std::string(58, 'w') + "\n--end", {std::string(48, 'w'), "end"}},
        {"--a\n-\n--c\n", {"a"}},
        {"\n--late\n", {}},
    };
    open().move_to({0, 0});
    for (const auto& [source, lines] : cases) {
        write("x.lua", source);
        // x.lua is last in the list, so moving to the top and back to the end makes its rewritten
        // text be read again.
        user.press(SDLK_HOME).press(SDLK_END);
        EXPECT_TRUE(describes(lines)) << source;
    }
}

// With a key in each slot no further script can be bound. Clearing the key of slot 3 frees it even
// though a path is still stored there, and the new binding replaces that path.
TEST_F(Script_list, Binds_a_script_to_the_first_free_slot_and_unbinds_it)
{
    enum { Ok = 2, First_key = 4, Remove_first_key };
    const std::string path = user.directory() / "mine/x.lua";
    for (int slot = 0; slot < Script_slot_count; ++slot) {
        Bound_script[slot] = "/gone.lua";
        Locate_shortcut_slot(Shortcut_id::Run_script_1 + slot) = {Meta_modifier | ('0' + slot)};
    }
    open().type("x");
    std::filesystem::remove(path);
    EXPECT_TRUE(user.click_control(Key_line).sees("Already 10 scripts have shortcuts."));
    write("x.lua", "clearpicture(1)");

    Locate_shortcut_slot(Shortcut_id::Run_script_4) = {};
    user.press('o').click_control(Key_line).click_control(First_key).press(Meta_modifier | 'x').click_control(Ok);
    EXPECT_EQ(Bound_script[3], path);
    user.click_control(Cancel).press(Meta_modifier | 'x');
    EXPECT_EQ(user.picture_pixel({0, 0}), 1);

    // Slot 0 now has a key but no script. The removal must still find x.lua in slot 3 instead of
    // stopping at the empty slot 0.
    Bound_script[0].clear();
    open().type("x").click_control(Key_line).click_control(Remove_first_key).click_control(Ok);
    EXPECT_EQ(Bound_script[0], "");
    EXPECT_EQ(Bound_script[3], "");
}

class Shipped_scripts : public testing::Test {
protected:
    Test_user& start(const std::string& name) { return user.run_file(Data_directory + "scripts/" + name); }
    // Runs after each test of this group, so whatever a script draws must also survive a full
    // redraw.
    void TearDown() override { EXPECT_TRUE(user.screen_equals_redraw()); }

    Script_user user;
};

// Only the four direct neighbors of the pixel get the fore color 2; the diagonal ones stay 0.
TEST_F(Shipped_scripts, Outline)
{
    user.draw({"00000", "01000", "00000"});
    user.run_script("setforecolor(2)");
    start("picture_outline.lua");
    EXPECT_EQ(user.rows(), (Rows{"02000", "21200", "02000"}));
}

// The label names the half that is kept: "Right" copies 45 reversed over 12, giving 54345, and
// "Top" then copies the first row over the second.
TEST_F(Shipped_scripts, Mirror)
{
    user.draw({"12345", "67890"});
    start("picture_mirror.lua").click_label("Right");
    EXPECT_EQ(user.rows(), (Rows{"54345", "09890"}));
    start("picture_mirror.lua").click_label("Top");
    EXPECT_EQ(user.rows(), (Rows{"54345", "54345"}));
}

// Going from 1 to 3 over 32 steps, row 16 is exactly color 2. Row 8 lies half way between 1 and 2,
// so it alternates between them.
TEST_F(Shipped_scripts, Gradient)
{
    user.run_script("setpicturesize(4, 33) setbackcolor(1) setforecolor(3)");
    start("picture_gradient.lua").press(SDLK_RETURN);
    const Rows rows = user.rows();
    EXPECT_THAT((Rows{rows[0], rows[8], rows[16], rows[32]}), ElementsAre("1111", "1212", "2222", "3333"));
}

// The shadow is the brush shape in fore color 1, moved one pixel right and down, so the 2 by 1
// brush grows to 3 by 2.
TEST_F(Shipped_scripts, Brush_shadow)
{
    user.run_script("setbrushsize(2, 1) putbrushpixel(0, 0, 4) putbrushpixel(1, 0, 5) setforecolor(1)");
    start("brush_shadow.lua");
    EXPECT_EQ(Rows_of(Brush.view()), (Rows{"450", "011"}));
}

TEST_F(Shipped_scripts, Palette_tint)
{
    // The tint has a brightness of 60, so the grey goes half way to (240, 40, 40).
    user.run_script("setcolor(1, 200, 0, 0) setforecolor(1) setcolor(2, 100, 100, 100)");
    start("palette_tint.lua").press(SDLK_RETURN);
    EXPECT_EQ(Main_palette[2], (Rgb{170, 70, 70}));
}

}  // namespace
