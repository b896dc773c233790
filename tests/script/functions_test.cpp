/*
 * Drives the Lua functions for pictures, brushes, colors, waits and boxes through a simulated
 * user, and checks both their results and what they leave behind. Short script bodies are run, and
 * the text of their results or error is compared with an expected string. One Script_user lives
 * through a whole test, so the picture, palette and brush left by one script are the starting
 * point of the next, and the order of the cases matters. A script that waits or shows a box is
 * still unfinished when ask returns, which lets the test press keys, click or pass time before
 * reading the answer.
 */
#include "core/color/levels.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "menus/layer_buttons.h"
#include "screen/menu/buttons.h"
#include "screen/shortcut_actions.h"
#include "screen/window/window.h"
#include "script/script_user.h"
#include "support/simulated_machine.h"

namespace {

using Questions = std::initializer_list<std::pair<const char*, const char*>>;

// The bodies run in the listed order on the same user, so one may rely on what an earlier one
// changed. A mismatch prints the body, because the failing line is the same for the whole list.
void Expect_answers(Script_user& user, Questions questions)
{
    for (const auto& [body, answer] : questions) EXPECT_EQ(user.ask(body).answer(), answer) << body;
}

// Arguments are judged from left to right, stopping at the first bad one: getpicturepixel(2^31,
// 'x') complains about the size of argument 1, not the type of argument 2. In drawline the string
// '0' passes as a number, whereas NaN, written 0/0, is refused as not being one.
TEST(Script_functions, Name_the_first_bad_argument)
{
    Script_user user;
    // An inputbox takes a title and five values per setting, so 6 arguments are the least and 7 do
    // not fit. The call with 51 has a fitting count, 1 + 5 * 10, and is refused for having ten
    // settings; byte(1, 51) is just a short way to pass that many numbers.
    Expect_answers(
        user,
        {
            {"putpicturepixel('x', 2)", "putpicturepixel: Expected 3 arguments, but found 2."},
            {"updatescreen(1)", "updatescreen: Expected 0 arguments, but found 1."},
            {"finalizepicture(1)", "finalizepicture: Expected 0 arguments, but found 1."},
            {"drawline(0, '0', nil, {}, 1)", "drawline: Argument 3 is not a number."},
            {"setcolor(0, 1, 'x', 'y')", "setcolor: Argument 3 is not a number."},
            {"getpicturepixel(0, 0/0)", "getpicturepixel: Argument 2 is not a number."},
            {"setforecolor(0/0)", "setforecolor: Argument 1 is not a number."},
            {"waitbreak(0/0)", "waitbreak: Argument 1 is not a number."},
            {"getpicturepixel(2^31, 'x')", "getpicturepixel: Argument 1 was too big, it had value of 2147483648.000000 "
                                           "and maximum should be 2147483647.000000."},
            {"setpicturesize(0, 10)",
             "setpicturesize: Argument 1 was too small, it had value of 0.000000 and minimum should be 1.000000."},
            {"setbrushsize(1, 10001)",
             "setbrushsize: Argument 2 was too big, it had value of 10001.000000 and maximum should be 10000.000000."},
            {"wait(10.5)", "wait: Argument 1 was too big, it had value of 10.500000 and maximum should be 10.000000."},
            {"waitinput(-1)",
             "waitinput: Argument 1 was too small, it had value of -1.000000 and minimum should be 0.000000."},
            {"statusmessage({})", "statusmessage: Argument 1 is not a string."},
            {"messagebox(1, 2, 3)", "messagebox: Needs one or two arguments."},
            {"messagebox('t', nil)", "messagebox: Argument 2 is not a string."},
            {"selectbox('t')", "selectbox: Less than 2 arguments"},
            {"selectbox('t', 'a')", "selectbox: Wrong number of arguments"},
            {"selectbox('t', 'a', print, 'b', {})", "selectbox: Argument 5 is not a function."},
            {"inputbox('t', 'a', 0, 0, 1)", "inputbox: Less than 6 arguments"},
            {"inputbox('t', 'a', 0, 0, 1, 0, 0)", "inputbox: Wrong number of arguments"},
            {"inputbox(('1'):rep(51):byte(1, 51))", "inputbox: Too many settings, limit reached"},
            {"inputbox('t', 'a', 0, 0, 1, 16)",
             "inputbox: Argument 6 was too big, it had value of 16.000000 and maximum should be 15.000000."},
        });
}

// Fractions are cut off, and out-of-range values either wrap or clamp depending on the function.
// Picture pixels and the fore color wrap, so 300 becomes 300 - 256 = 44 and -1 becomes 255. The
// back color and the components of setcolor clamp, so -5 becomes 0 and 300 becomes 255.
TEST(Script_functions, Convert_numbers_to_colors)
{
    Script_user user;
    // Color 3 is set through index 259, which wraps to 3. The next body changes it again, yet its
    // backup still reads 255 0 128, the state before that script began. After finalizepicture the
    // backup holds the new values instead, as color 0 shows with 9 8 7.
    Expect_answers(user, {
                             {"putpicturepixel(-0.9, '0', -1) return getpicturepixel(0, 0)", "255"},
                             {"putpicturepixel(1.9, 0, 300) return getpicturepixel(1, 0)", "44"},
                             {"putbrushpixel(0, 0, -1) return getbrushpixel(0, 0)", "0"},
                             {"setforecolor(300) setbackcolor(-5) return getforecolor(), getbackcolor(1, 2)", "44 0"},
                             {"setbackcolor(1e300) return getbrushtransparentcolor(), getbrushpixel(1, 0)", "255 255"},
                             {"setcolor(259, 300, -5, 128.7) return getcolor(3)", "255 0 128"},
                             {"setcolor(3, 1, 2, 3) return getbackupcolor(3)", "255 0 128"},
                             {"setcolor(0, 9, 8, 7) finalizepicture() return getbackupcolor(-1)", "9 8 7"},
                             {"setcolor(77, 255, 0, 31) return matchcolor(1e99, -1e99, 31.9)", "77"},
                         });
    // With two levels a component can only be 0 or 255, so 100 goes down to 0 and 200 goes up to
    // 255.
    Choose_RGB_levels(2);
    Expect_answers(user, {{"setcolor(5, 100, 200, 0) return getcolor(5)", "0 255 0"}});
}

// Coordinates may lie anywhere in the 32-bit range, and only the part inside the 5 by 5 picture is
// painted. Column 65536 would land on column 0 if it were cut to 16 bits, so a line there must
// leave the top row untouched. A radius of 0 paints one point and a negative one paints nothing.
TEST(Script_functions, Draw_what_lies_inside_the_picture)
{
    // The corners of a filled rectangle may come in either order: 9, 3 to 3, 1 covers columns 3 to
    // 4 and rows 1 to 3. For the last disk the center minus the radius is (2^31 - 1) - (2^31 - 4)
    // = 3, the first column and row that it reaches.
    const std::pair<const char*, Rows> cases[]{
        {"drawline(3, 3, 0, 0, 1)", {"10000", "01000", "00100", "00010", "00000"}},
        {"drawline(2, 1, 2, 1, 1) putpicturepixel(5, 0, 2)", {"00000", "00100", "00000", "00000", "00000"}},
        {"drawline(-2^31, 4, 2^31-1, 4, 1) drawline(65536, 0, 65538, 0, 2)",
         {"00000", "00000", "00000", "00000", "11111"}},
        {"drawcircle(2, 2, 2, 1) drawcircle(2, 2, 0, 2)", {"00100", "01010", "10201", "01010", "00100"}},
        {"drawcircle(0, 0, 2^31-1, 1) drawcircle(-2^31, 2^31-1, -2^31, 1)", Rows(5, "00000")},
        {"drawfilledrect(9, 3, 3, 1, 1)", {"00000", "00011", "00011", "00011", "00000"}},
        {"drawfilledrect(2^31-1, -2^31, -2^31, 2^31-1, 1)", Rows(5, "11111")},
        {"drawdisk(0, 0, 2, 1) drawdisk(4, 4, -1, 2)", {"11100", "11100", "11100", "00000", "00000"}},
        {"drawdisk(2^31-1, 2^31-1, 2^31-4, 1)", {"00000", "00000", "00000", "00011", "00011"}},
    };
    Script_user user;
    for (const auto& [source, rows] : cases) {
        // Each case starts from a blank picture, so the expected rows show the work of that script
        // alone.
        user.draw(Rows(5, "00000"));
        EXPECT_EQ(user.run_script(source).rows(), rows) << source;
        ASSERT_TRUE(user.screen_equals_redraw()) << source;
    }
}

// The stencil protects color 2. putpicturepixel ignores it and turns the second pixel from 2 into
// 5, which is no longer protected, so clearing 1521 with 3 gives 3323. With the setting off, the
// remaining 2 is cleared as well.
TEST(Script_functions, Only_clearing_heeds_the_stencil)
{
    Script_user user;
    user.draw({"1221"});
    Stencil = {};
    Stencil_mode = Stencil[2] = Config.Clear_with_stencil = true;
    EXPECT_EQ(user.run_script("putpicturepixel(1, 0, 5) clearpicture(3)").rows(), Rows{"3323"});
    Config.Clear_with_stencil = false;
    EXPECT_EQ(user.run_script("clearpicture(4)").rows(), Rows{"4444"});
}

// After a layer is added, the same position can give different values: the picture shows 1 through
// the new layer, whose own pixel is 0, and the backup still holds the 2 that the script has
// painted over with 7.
TEST(Script_functions, Tell_layers_backups_and_the_spare_apart)
{
    Script_user user;
    user.draw({"12"});
    user.run(Button_Layer_add);
    Expect_answers(user,
                   {{"setcolor(1, 4, 5, 6) putpicturepixel(1, 0, 7) "
                     "return getpicturepixel(0, 0), getlayerpixel(0, 0), getlayerpixel(1, 0), getbackuppixel(1, 0)",
                     "1 0 7 2"},
                    {"setpicturesize(3, 1) return getpicturepixel(0, 0), getlayerpixel(1, 0)", "1 7"}});

    // The page switch turns the picture edited so far into the spare one, which is why its size
    // now reads 3 1. The two transparent colors are made different so that a read outside a
    // picture reveals which page answered: 9 for the spare, 8 for the current one.
    user.click(Menu_button_id::Page);
    Main_page().transparent_color = 8;
    Spare_page().transparent_color = 9;
    Expect_answers(user,
                   {{"return getsparepicturesize()", "3 1"},
                    {"return getsparecolor(1)", "4 5 6"},
                    {"return getsparepicturepixel(0, 0), getsparelayerpixel(0, 0), getsparelayerpixel(1, 0)", "1 0 7"},
                    {"return getsparetranscolor(), getsparepicturepixel(65536, 0), getsparelayerpixel(0, 1)", "9 9 9"},
                    {"return gettranscolor(), getpicturepixel(-1, 0), getlayerpixel(320, 0), getbackuppixel(0, -2^31)",
                     "8 8 8 8"}});
}

// setpicturesize works from the picture as it was at the last undo step, so a clearpicture made
// earlier in the same script is lost, while a setcolor survives. The backup gets the new size too,
// as reading 0 from its added column shows.
TEST(Script_functions, Resizing_starts_from_the_undo_page_and_keeps_the_palette)
{
    Script_user user;
    user.draw({"12", "34"});
    user.run([] { Shortcut_zoom_set(0); });
    Expect_answers(user, {{"clearpicture(5) setcolor(9, 1, 2, 3) setpicturesize(3, 2) "
                           "return getbackuppixel(0, 1), getbackuppixel(2, 0), getcolor(9)",
                           "3 0 1 2 3"}});
    EXPECT_EQ(user.rows(), (Rows{"120", "340"}));
    // A zoom was set before the script ran, so the button being released shows that resizing has
    // left the magnifier.
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Magnifier].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());

    // Here finalizepicture closes the undo step after clearing, so the resize starts from the 5s.
    // Undoing goes back to that finished step, a full 3 by 2 picture of 5s, and not to the rows
    // from before the script.
    Expect_answers(user, {{"clearpicture(5) finalizepicture() setpicturesize(1, 1) return getbackuppixel(2, 1)", "0"}});
    EXPECT_EQ(user.rows(), Rows{"5"});
    user.press('u');
    EXPECT_EQ(user.rows(), (Rows{"555", "555"}));
}

// A failed resize stops the script with an error but keeps earlier work: the pixel at (1, 2) stays
// painted, and the brush keeps its round shape. 9999 * 9999 is nearly 100 million pixels, far
// above the limit of a million bytes.
TEST(Script_functions, Raise_an_error_when_memory_is_short)
{
    Script_user user;
    Machine->largest_allocation = 1'000'000;
    user.ask("putpicturepixel(1, 2, 3) setpicturesize(9999, 9999)").wait(1000);
    EXPECT_EQ(user.answer(), "setpicturesize: Resize failed");
    EXPECT_THAT(user.painted_points(), testing::ElementsAre(Point{1, 2}));

    user.ask("setbrushsize(9999, 9999)").wait(1000);
    EXPECT_EQ(user.answer(), "setbrushsize: Resize failed");
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Round);

    user.ask("waitbreak(100) finalizepicture()");
    // The limit drops only while the script is waiting, so the run has already begun and it is the
    // later finalizepicture that fails.
    Machine->largest_allocation = 50'000;
    user.press(Platform_cancel_key).wait(1000);
    EXPECT_EQ(user.answer(), "Out of memory!");
}

// Even a write outside the brush switches to the color brush. A resized brush is filled with the
// back color 2 rather than keeping its old pixels, and its offsets are half its size, rounded
// down: 3 / 2 and 2 / 2 both give 1.
TEST(Script_functions, A_changed_brush_becomes_the_color_brush)
{
    Script_user user;
    user.move_to({50, 50});
    user.run_script("putbrushpixel(-1, -1, 0)");
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);

    user.run_script("setbackcolor(2) setbrushsize(3, 2) putbrushpixel(0, 1, 7) putbrushpixel(3, 0, 1)");
    EXPECT_EQ(Rows_of(Brush.view()), (Rows{"222", "722"}));
    EXPECT_EQ(Brush_original_pixels, Brush);
    EXPECT_EQ((Point{Brush_offset_X, Brush_offset_Y}), (Point{1, 1}));
    EXPECT_TRUE(user.screen_equals_redraw());
    // The backup brush is the one from before this script, so (0, 1) still gives 7 there and 2 in
    // the new brush. Row 3 lies outside the old brush and reads as the back color.
    Expect_answers(user, {{"setbrushsize(1, 4) return getbrushbackuppixel(0, 1), getbrushbackuppixel(0, 3), "
                           "getbrushpixel(0, 1), getbrushsize()",
                           "7 2 2 1 4"}});
}

// wait ignores the cancel key and runs its full time. waitbreak gives 0 when its time runs out and
// 1 when the cancel key ends it; other keys do not disturb it.
TEST(Script_waits, End_on_time_or_at_the_input_that_they_watch_for)
{
    Script_user user;
    user.move_to({30, 40});
    user.ask("wait(2) return 'over'").press(Platform_cancel_key).wait(1000);
    EXPECT_EQ(user.answer(), "");
    user.wait(500);
    EXPECT_EQ(user.answer(), "over");

    // Lua evaluates the two calls in order, so the first has to time out before the second starts
    // its practically endless wait.
    user.ask("return waitbreak(0.1), waitbreak(1e300)").wait(5000).press('u');
    EXPECT_EQ(user.answer(), "");
    user.press(Platform_cancel_key);
    EXPECT_EQ(user.answer(), "0 1");

    // An infinite time is accepted. The results are whether input came, the key, the pointer
    // position and the mouse buttons; with a time of 0 the call returns at once with false and no
    // key.
    user.ask("return waitinput(1/0)").press(Platform_cancel_key);
    EXPECT_EQ(user.answer(), "true 27 30 40 0");
    user.ask("return waitinput(0)").wait(0);
    EXPECT_EQ(user.answer(), "false 0 30 40 0");
}

TEST(Script_waits, Show_the_status_and_the_updated_picture)
{
    Script_user user;
    // The 30 characters of the message are cut to 24. The closing waitbreak holds the script so
    // that the screen can be examined while it still runs; once it ends, the message must be gone.
    user.run_script("putpicturepixel(90, 90, 7) updatescreen() statusmessage(('0123456789'):rep(3)) waitbreak(100)");
    EXPECT_EQ(user.status_text(), "012345678901234567890123");
    EXPECT_FALSE(user.sees("0123456789012345678901234"));
    EXPECT_EQ(user.screen_pixel({90, 90}), 7);
    EXPECT_TRUE(user.display_is_up_to_date());
    user.press(Platform_cancel_key);
    EXPECT_FALSE(user.sees("567890123"));
}

TEST(Script_boxes, A_message_has_a_title_by_default)
{
    Script_user user;
    // With one argument the text gets the default title, and a number is accepted as text. The
    // second box opens only after the first is closed.
    user.run_script("messagebox(12345) messagebox('Mine', 'text')");
    EXPECT_EQ(user.window_title(), "Script message");
    EXPECT_TRUE(user.sees("12345"));
    EXPECT_EQ(user.press('o').window_title(), "Mine");
}

TEST(Script_boxes, A_choice_calls_its_function_once_the_window_is_closed)
{
    Script_user user;
    // Level 0 keeps Lua from putting a position before the message, so the answer is exactly
    // "two". The error also skips the final return, which is reached only when the choice is
    // cancelled.
    const char* source = "selectbox('Pick', 'One', print, 'Second', function() error('two', 0) end) return 'none'";
    user.ask(source).click({1, 1});
    EXPECT_EQ(Top_window().size, (Size{76, 60}));
    user.click_label("Second");
    EXPECT_EQ(user.answer(), "two");
    user.ask(source).press(Platform_cancel_key);
    EXPECT_EQ(user.answer(), "none");
}

TEST(Script_boxes, An_oversized_choice_is_clipped_and_can_be_left)
{
    Script_user user;
    // The loop fills 40 values, a label and a function for 20 choices, and unpack passes them as
    // separate arguments.
    user.run_script("local a = {} for i = 1, 40, 2 do a[i], a[i + 1] = ('x'):rep(100), print end "
                    "selectbox(('T'):rep(100), unpack(a))");
    EXPECT_EQ(Top_window().size, (Size{228, 366}));
    EXPECT_FALSE(user.sees(std::string(25, 'x')));
    EXPECT_TRUE(user.press(Platform_cancel_key).screen_equals_redraw());
}

// Values are rounded to the given decimals and held within their limits. Minus takes 3.14 to 2.14,
// which is raised to the minimum 2.5, and Plus then gives 3.5. A typed 500 becomes the maximum 99,
// and an empty field the minimum 5. Cancel returns false together with the edited values, not the
// initial ones.
TEST(Script_boxes, Numbers_are_rounded_stepped_typed_and_kept_after_Cancel)
{
    // Each setting owns three controls in a row, counted from 3, so the field of the third setting
    // is control 10.
    enum { Minus = 3, Field, Plus, Second_field = 7 };
    Script_user user;
    const char* source = "return inputbox('Numbers', 'Pi', 3.14159, 2.5, 4, 2, 'Whole', 7.5, 5, 99, -3, "
                         "'Huge', 1e200, 0, 1e300, 0)";
    user.ask(source);
    EXPECT_EQ(Top_window().size, (Size{155, 95}));
    EXPECT_EQ(user.text_in_window({75, 22}, 7), "   3.14");
    user.click_control(10).press(Platform_cancel_key).press(SDLK_RETURN);
    EXPECT_EQ(user.answer(), "true 3.14 8 1e+200");

    user.ask(source).click_control(Minus);
    EXPECT_EQ(user.text_in_window({75, 22}, 7), "    2.5");
    user.click_control(Plus).fill_in(Second_field, "").click_label("Cancel");
    EXPECT_EQ(user.answer(), "false 3.5 5 1e+200");

    user.ask(source).fill_in(Field, "2.75").fill_in(Second_field, "500").click_label("OK");
    EXPECT_EQ(user.answer(), "true 2.75 99 1e+200");
}

// A negative last value makes a radio button, and equal values form a group: choosing B releases
// A, both in group -1, but not Other in group -2. Clicking Other, already on, leaves it on, while
// Check toggles. Share has the same limits 0 and 1 but two decimals, so it stays a number.
TEST(Script_boxes, Radio_buttons_release_only_their_own_group)
{
    Script_user user;
    user.ask("return inputbox('Switches', 'A', 1, 0, 1, -1, 'Check', 5, 0, 1, 0, 'B', 0, 0, 1, -1, "
             "'Other', 1, 0, 1, -2, 'Share', 0.5, 0, 1, 2)");
    // Reads one character per row, 17 pixels apart, from the four switches; an X marks one that is
    // on.
    const auto marks = [&] {
        std::string shown;
        for (int row = 0; row < 4; ++row) shown += user.text_in_window({98, 22 + 17 * row}, 1);
        return shown;
    };
    EXPECT_EQ(marks(), "XX X");
    user.click_control(4).click_control(5).click_control(6);
    EXPECT_EQ(marks(), "  XX");
    user.press(SDLK_RETURN);
    EXPECT_EQ(user.answer(), "true 0 0 1 1 0.5");
}

}  // namespace
