/*
 * Opens real windows on a 320 by 240 screen and checks what their controls report and what they
 * leave on the screen. The fixture's open() builds a window and runs its loop, the loop's handler
 * notes reports, and a test then acts as the user and asks for the reports gathered so far. The
 * message box tests go without the fixture, and their answers arrive only when the key that closes
 * the box is pressed. Since actions are simulated in time, repeat counts are checked as ranges.
 */
#include "core/picture/pictures.h"
#include "draw/pixels.h"
#include "screen/color_cycling.h"
#include "screen/display/screen.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/color_pick.h"
#include "screen/window/dialog.h"
#include "screen/window/message_boxes.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

struct Report {
    int control;
    int button;
    int value;

    friend bool operator==(Report, Report) = default;
    friend void PrintTo(Report report, std::ostream* out)
    {
        *out << "control " << report.control << ", button " << report.button << ", value " << report.value;
    }
};

/// A window of 200 by 150 units, with its corner at (60, 45) of a screen of 320 by 240, that notes what it reports.
class Window : public testing::Test {
protected:
    // Returns with the window still open, so that the test can go on to use it. build is captured
    // by value for the same reason.
    void open(std::function<void()> build)
    {
        user.run([this, build] {
            Open_titled_window({200, 150}, "Test");
            build();
            Run_window([this](int control) {
                // The loop also calls its handler when no control was used, and noting those calls
                // would bury the real reports.
                if (control == No_control) return;
                reports_.push_back({control, Top_window().clicked_button, Top_window().result_value});
            });
        });
    }

    /// Controls 1 to 3: five lines from (10, 20) on, their scroller, and the list.
    void open_list(int element_count)
    {
        // Controls are numbered in the order they are added, so the list needs its zone and
        // scroller made first.
        open([this, element_count] {
            Window_hotspot& zone = Window_add_hotspot({10, 20, 80, 40});
            Window_scroller& scroller = Window_add_vertical_scroller({100, 20}, 60, element_count, 5, 0);
            const auto draw_line = [](Point at, int index, bool highlighted) {
                // The braces make a string of two characters: the marker and a letter for the
                // index, such as ">a" for a selected first element.
                Window_print(at, std::string{highlighted ? '>' : '-', static_cast<char>('a' + index)});
            };
            list = &Window_add_list(zone, scroller, draw_line, MC_Black);
            Window_redraw_list(*list);
        });
    }

    // Joins the five lines, which are 8 units apart, two characters from each.
    std::string list_lines() const
    {
        std::string lines;
        for (int line = 0; line < 5; ++line) lines += user.text_in_window({10, 20 + 8 * line}, 2);
        return lines;
    }

    /// Since this was last asked.
    std::vector<Report> reports() { return std::exchange(reports_, {}); }
    Point at(int x, int y) const { return user.position_in_window({x, y}); }
    Color cell(int x, int y) const { return user.screen_pixel(at(x, y)); }

    Test_user user{{.arguments = {"-mode", "320x240"}}};
    // Set by open_list() and to be used only while that window is open.
    Window_list* list = nullptr;

private:
    std::vector<Report> reports_;
};

TEST_F(Window, A_button_reports_only_a_press_that_begins_and_ends_on_it)
{
    open([] {
        Window_add_button({10, 20, 40, 14}, "Off", 0, 'a', false);
        Window_add_button({60, 20, 40, 14}, "On");
        Window_add_button({110, 20, 40, 14}, "Too");
    });
    // None of these may report: a click and the key of the disabled button, a press on one button
    // released on another, and a press released outside the window.
    user.click(at(15, 25)).press('a').drag(at(65, 25), at(115, 25)).drag(at(65, 25), {0, 0});
    EXPECT_THAT(reports(), IsEmpty());

    // Leaving the button and coming back still counts. (99, 33) is the last unit of a button that
    // covers x 60 to 99 and y 20 to 33.
    user.drag_through({at(65, 25), at(65, 90), at(99, 33)}, Right_button);
    EXPECT_THAT(reports(), ElementsAre(Report{2, Right_button, 0}));

    user.drag({0, 0}, at(65, 25));
    // A press outside is reported as such, maybe repeatedly, but releasing over a button must not
    // add that button.
    EXPECT_THAT(reports(), AllOf(SizeIs(Ge(1)), Each(testing::Field(&Report::control, Outside_window))));
}

TEST_F(Window, Shift_with_a_buttons_key_is_its_right_click_and_keeps_the_other_modifiers_if_it_can)
{
    open([] {
        Window_add_button({10, 20, 40, 14}, "1", 0, SDLK_F5);
        Window_add_button({60, 20, 40, 14}, "2", 0, SDLK_F5 | Ctrl_modifier);
    });
    // Five presses give four reports. Ctrl with Shift finds the button that has Ctrl in its key.
    // No button has Alt, so Alt with Shift falls back to the plain key's right click, and Alt
    // alone does nothing.
    for (const int modifiers :
         {0, Shift_modifier, Ctrl_modifier | Shift_modifier, Alt_modifier | Shift_modifier, Alt_modifier}) {
        user.press(SDLK_F5 | modifiers);
    }
    EXPECT_THAT(reports(), ElementsAre(Report{1, Left_button, 0}, Report{1, Right_button, 0},
                                       Report{2, Right_button, 0}, Report{1, Right_button, 0}));
}

TEST_F(Window, A_held_button_repeats_at_the_rate_of_its_mouse_button)
{
    open([] { Window_add_repeat_button({10, 20, 40, 14}, "More"); });
    user.move_to(at(15, 25)).hold().wait(1000).release();
    // The bounds are wide because the count depends on how the simulated second divides into
    // repeats; the right button repeats faster.
    EXPECT_THAT(reports(), SizeIs(AllOf(Ge(8), Le(12))));
    user.hold(Right_button).wait(1000).release(Right_button);
    EXPECT_THAT(reports(), SizeIs(AllOf(Ge(16), Le(36))));
}

TEST_F(Window, A_scroller_steps_by_its_arrows_and_follows_a_drag_from_its_track)
{
    open([] {
        // Position 99 is too large for 50 elements with 10 visible and is held to 40. The second
        // scroller has fewer elements than it can show, so it cannot move.
        Window_add_horizontal_scroller({10, 20}, 124, 50, 10, 99);
        Window_add_vertical_scroller({150, 20}, 60, 3, 5, 0);
    });
    // Held to position 40, the cursor fills the last 20 of the track's 100 units, from x 102 on.
    EXPECT_EQ(cell(101, 25), MC_Black);
    EXPECT_EQ(cell(102, 25), MC_OnBlack);

    // The first click is on the arrow at the end already reached, the second on the scroller that
    // has nowhere to go.
    user.click(at(128, 25)).click(at(155, 50));
    EXPECT_THAT(reports(), IsEmpty());
    user.click(at(15, 25)).click(at(128, 25));
    EXPECT_THAT(reports(), ElementsAre(Report{1, Scroller_stepped_back, 39}, Report{1, Scroller_stepped_on, 40}));
    // The track starts at x = 22. The 20-unit cursor is centered on the pointer, so 72 means (72 -
    // 22 - 10) of 100 units, or position 20 of 50. The drag goes on below the scroller and ends at
    // 0.
    user.drag(at(72, 25), at(5, 100));
    EXPECT_THAT(reports(), ElementsAre(Report{1, Scroller_dragged, 20}, Report{1, Scroller_dragged, 0}));
}

TEST_F(Window, Keys_and_the_wheel_move_through_a_list)
{
    open_list(12);
    // A step's last value is the selection reported, or none if it did not change. Page down goes
    // first to the last visible line and then on by 5, as from 5 to 10. The wheel moves the view
    // by 3 lines and leaves the selection alone, even when it goes out of sight.
    const struct {
        Key_code key;
        const char* lines;
        std::optional<int> reported;
    } steps[] = {
        {SDLK_UP, ">a-b-c-d-e", {}},        {SDLK_HOME, ">a-b-c-d-e", {}},     {SDLK_PAGEDOWN, "-a-b-c-d>e", 4},
        {SDLK_DOWN, "-b-c-d-e>f", 5},       {SDLK_PAGEDOWN, "-g-h-i-j>k", 10}, {SDLK_PAGEDOWN, "-h-i-j-k>l", 11},
        {SDLK_DOWN, "-h-i-j-k>l", {}},      {SDLK_PAGEUP, ">h-i-j-k-l", 7},    {SDLK_UP, ">g-h-i-j-k", 6},
        {Wheel_up_key, "-d-e-f>g-h", {}},   {Wheel_up_key, "-a-b-c-d-e", {}},  {SDLK_END, "-h-i-j-k>l", 11},
        {Wheel_down_key, "-h-i-j-k>l", {}}, {SDLK_HOME, ">a-b-c-d-e", 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        user.press(step.key);
        EXPECT_EQ(list_lines(), step.lines);
        // The scroller must follow whatever moved the list.
        EXPECT_EQ(list->scroller->position, list->first_visible);
        const std::vector<Report> seen = reports();
        EXPECT_EQ(seen.empty() ? std::nullopt : std::optional(seen.front().value), step.reported);
    }

    // The lower arrow moves the view by one line; the selection stays at 0, which is now hidden.
    user.click(at(105, 75));
    EXPECT_EQ(list_lines(), "-b-c-d-e-f");
    EXPECT_EQ(list->selection(), 0);
}

TEST_F(Window, A_list_reports_a_new_line_and_its_zone_a_double_click)
{
    open_list(3);
    // Three elements leave the fourth line, from y = 44 on, empty. It shows the background, and
    // clicking it reports nothing.
    EXPECT_EQ(cell(50, 44), MC_Black);
    user.click(at(50, 46));
    EXPECT_THAT(reports(), IsEmpty());

    user.click(at(50, 30)).click(at(50, 30));
    EXPECT_THAT(reports(), ElementsAre(Report{3, Left_button, 1}));
    user.double_click(at(50, 38));
    EXPECT_THAT(reports(), ElementsAre(Report{3, Left_button, 2}, Report{1, Left_button, 2}));
}

TEST_F(Window, A_dropdown_is_chosen_from_on_release_and_stays_on_the_screen)
{
    std::vector<Dropdown_choice> choices;
    // The numbers start at 100 so that a reported value cannot be mistaken for a position in the
    // list.
    for (int index = 0; index < 12; ++index) choices.push_back({100 + index, "Choice " + std::to_string(index)});
    open([&] {
        // The popup does not fit where the button is: from screen x 60 + 130 = 190, its 140 units
        // would end at 330.
        Window_add_dropdown({130, 130, 60, 11}, "Pick",
                            {.popup_width = 140, .display_choice = true, .button_mask = Left_button}, choices);
    });
    const Image_buffer before = user.screen();
    // Releasing away from the choices cancels, and the area under the popup must come back.
    user.drag(at(135, 135), {0, 0});
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_EQ(user.screen(), before);

    // The right button is not in the mask, so it opens nothing and is reported with No_choice.
    // Choice 11 then gives 111, and its text is cut to the seven characters that the button has
    // room for.
    user.click(at(135, 135), Right_button).choose(1, "Choice 11");
    EXPECT_THAT(reports(), ElementsAre(Report{1, Right_button, No_choice}, Report{1, Left_button, 111}));
    EXPECT_EQ(user.text_in_window({132, 132}, 7), "Choice\x85");
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST_F(Window, A_grid_tells_the_colour_and_brackets_a_range)
{
    open([] {
        Window_add_palette_grid({10, 20});
        // Marks all the colors first, so that the second call must also remove the marks outside
        // 15 to 17.
        Window_mark_palette_range(0, 255);
        Window_mark_palette_range(15, 17);
    });
    // The grid goes down columns of 16: column 2 and row 1 make 2 * 16 + 1 = 33.
    EXPECT_EQ(cell(36, 28), 33);
    user.click(at(36, 28));
    EXPECT_THAT(reports(), AllOf(SizeIs(Ge(1)), Each(Report{1, Left_button, 33})));

    // Reads the 3 by 5 units of a color's mark into a string, three characters to a row.
    const auto mark = [&](int x, int y) {
        std::string cells;
        for (int index = 0; index < 15; ++index) cells += cell(x + index % 3, y + index / 3) == MC_Black ? '#' : '.';
        return cells;
    };
    // In order: color 14, which must be blank again; 15, the start of the bracket and the last of
    // its column; 16 at the top of the next column; and 17, the end.
    EXPECT_EQ(mark(13, 93), "...............");
    EXPECT_EQ(mark(13, 98), "#..##.#####.##.");
    EXPECT_EQ(mark(23, 23), "##.##.##.##.##.");
    EXPECT_EQ(mark(23, 28), "##.##.#####.#..");
}

TEST_F(Window, The_gradient_bar_runs_from_the_first_colour_to_the_last)
{
    open([] {
        Window_draw_vertical_gradient({10, 20}, 40, 10);
        Window_draw_vertical_gradient({30, 20}, 0, 255);
    });
    // The bar is 64 units high, so y = 83 is its last row and y = 52 is halfway, where 0 to 255
    // has reached 128. The first bar runs downwards in number, from 40 to 10.
    EXPECT_THAT((std::array{cell(10, 20), cell(25, 83), cell(30, 20), cell(30, 52)}), ElementsAre(40, 10, 0, 128));
}

TEST_F(Window, Dragging_stops_at_the_edge_and_comes_back_at_once)
{
    open([] {});
    const Image_buffer before = user.screen();
    user.drag_through({{160, 50}, {20, 50}, {30, 239}});
    // Moves count from where the window really is. Going 140 left stops it at x = 0, and the next
    // 10 to the right show at once instead of first making up for the excess. Downwards it stops
    // at 240 - 150 = 90.
    EXPECT_EQ(Top_window().position, (Point{10, 90}));
    EXPECT_EQ(user.window_title(), "Test");
    EXPECT_TRUE(user.display_is_up_to_date());

    // Moves by (50, -45), from (10, 90) back to the corner (60, 45).
    user.drag({110, 95}, {160, 50});
    EXPECT_EQ(user.screen(), before);
}

TEST_F(Window, Opening_leaves_no_trace_of_a_cursor_that_was_over_the_menu)
{
    const Image_buffer before = user.move_to({250, 215}).screen();
    open([] {});
    const Image_buffer after = user.move_to({0, 0}).screen();
    // The window ends at row 195, so this piece of the menu is not covered by it.
    const Rect around_cursor{240, 205, 30, 20};
    EXPECT_EQ(Image_buffer(after.view().part(around_cursor)), Image_buffer(before.view().part(around_cursor)));
}

TEST_F(Window, Any_number_of_windows_of_any_size_give_the_screen_back)
{
    open([] { Window_draw_skin_icon({10, 20}, 7); });
    EXPECT_FALSE(Allow_colorcycling);
    const Image_buffer before = user.screen();

    for (int count = 0; count < 9; ++count) user.run([] { Show_warning(std::string(1000, 'x')); });
    // A text of 1000 characters makes a box 8020 wide, centered at (320 - 8020) / 2.
    EXPECT_EQ(Top_window().position, (Point{-3850, 90}));
    user.drag({100, 95}, {200, 15});
    // A window wider than the screen keeps its x; only the 80 units upwards take effect.
    EXPECT_EQ(Top_window().position, (Point{-3850, 10}));
    for (int count = 0; count < 9; ++count) user.press(SDLK_RETURN);
    EXPECT_EQ(user.screen(), before);

    // The dialog's loop has to be ended before its window is closed. Color cycling, held back
    // while windows are open, must then be allowed again.
    user.run([] { End_dialog(Dialog_answer::Cancelled); }).run(Close_top_window);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_TRUE(Allow_colorcycling);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST_F(Window, A_colour_is_picked_from_under_all_the_windows)
{
    // The point lies under both windows, so the color must come from the picture and not from the
    // pixels shown there.
    user.run([] { Plot_pixel_in_layer_and_screen(160, 120, 77, true); });
    std::optional<Picked_color> picked;
    open([] {});
    user.run([&] {
        Open_titled_window({100, 50}, "Inner");
        Window_add_button({10, 20, 40, 14}, "Pick", 0, 'p').action = [&] { picked = Window_pick_color_on_picture(); };
        Run_window();
    });

    user.press('p').move_to({160, 120});
    EXPECT_THAT(user.status_text(), testing::StartsWith("Color #77"));
    user.click({160, 120}, Right_button);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->color, 77);
    EXPECT_EQ(picked->button, Right_button);
    // A spot inside the outer window but outside the inner one: the windows must be back after the
    // pick.
    EXPECT_EQ(user.screen_pixel({65, 70}), MC_Window);

    user.press('p').press(Platform_cancel_key);
    // The action stores its result again, so cancelling empties what the first pick had left.
    EXPECT_FALSE(picked);
    EXPECT_EQ(user.window_title(), "Inner");
}

TEST_F(Window, While_a_colour_is_picked_the_status_line_tells_of_nothing_else)
{
    // A status bar that ends in the dark shows how far the colour's text and its blanks reach.
    Image_buffer& bar = Gfx->Statusbar_block.normal;
    for (int y = 0; y < bar.height; ++y) bar.at(bar.width - 2, y) = bar.at(bar.width - 1, y) = MC_Dark;
    Main_palette[200] = {10, 20, 30};
    Main_palette[7] = {255, 0, 128};
    Main_page().file_name = "a.gif";
    user.run([] {
        Plot_pixel_in_layer_and_screen(10, 10, 200, true);
        Plot_pixel_in_layer_and_screen(30, 10, 7, true);
    });
    open([] { Window_add_button({10, 20, 40, 14}, "Pick", 0, 'p').action = [] { Window_pick_color_on_picture(); }; });
    const auto paper = [&](int column) { return user.screen_pixel(Status_line_area(column, 1).origin()); };

    user.move_to({10, 10}).press('p');
    EXPECT_EQ(user.status_text(), "Color #200   (10,20,30)");
    // Column 11 is among the blanks after the number, which are painted in the color itself. Light
    // shows how far the blanks reach and dark where the bar begins again.
    EXPECT_THAT((std::array{paper(11), paper(27), paper(28)}), ElementsAre(200, MC_Light, MC_Dark));
    EXPECT_FALSE(user.sees("a.gif"));

    user.move_to({30, 10});
    EXPECT_EQ(user.status_text(), "Color #7   (255,0,128)");
    EXPECT_THAT((std::array{paper(9), paper(29), paper(30)}), ElementsAre(7, MC_Light, MC_Dark));
}

TEST_F(Window, A_palette_colour_is_picked_from_the_grid_or_outside_the_window)
{
    user.run([] { Plot_pixel_in_layer_and_screen(30, 30, 77, true); });
    std::vector<std::optional<Color>> picks;
    open([&] {
        Window_add_palette_grid({10, 20});
        Window_add_button({10, 120, 40, 14}, "Pick", 0, 'p').action = [&] {
            picks.push_back(Window_pick_palette_color(Top_window().palette_grids.front()));
        };
    });
    // The first click is in the window but not on the grid, and the pick simply goes on until the
    // second.
    user.press('p').click(at(100, 130)).click(at(36, 28));
    user.press('p').click({30, 30});
    // A right click and the cancel key both end the pick without a color.
    user.press('p').click(at(36, 28), Right_button);
    user.press('p').press(Platform_cancel_key);
    EXPECT_THAT(picks, ElementsAre(33, 77, std::nullopt, std::nullopt));
}

TEST(Message_boxes, A_text_is_wrapped_at_blanks_and_newlines)
{
    Test_user user;
    user.run([] {
        Show_text_message("A title that is much too long for the window",
                          "0123456789012345678901234567890123456789\n indented\n\n"
                          "words that do not quite fit on one single line");
    });
    EXPECT_EQ(user.window_title(), "A title that is much too long for \x85");
    int y = 20;
    for (std::string line : {"01234567890123456789012345678901234", "56789", "indented", "",
                             "words that do not quite fit on one", "single line"}) {
        // The screen text comes back with blanks up to the full width, so the expected line is
        // padded to match.
        line.resize(35, ' ');
        EXPECT_EQ(user.text_in_window({10, y}, 35), line);
        y += 8;
    }
}

TEST(Message_boxes, A_notice_closes_only_by_its_own_keys)
{
    Test_user user;
    for (const Key_code key : {Key_code{SDLK_RETURN}, Key_code{'o'}, Platform_cancel_key}) {
        // Escape, an unrelated key and a click outside must leave the box open.
        user.run(Warn_not_enough_memory).press(SDLK_ESCAPE).press('x').click({0, 0});
        EXPECT_EQ(user.window_title(), "Not enough memory!");
        user.press(key);
        EXPECT_EQ(Windows_open(), 0);
    }
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Message_boxes, A_press_that_outlasts_one_box_does_not_swallow_the_first_click_in_the_next)
{
    Test_user user;
    // The key closes the box while the mouse button is still down, so the release comes when that
    // box is gone.
    user.run(Warn_not_enough_memory).move_to({0, 0}).hold().press('o').release();
    user.run(Warn_not_enough_memory).click_label("OK");
    EXPECT_EQ(Windows_open(), 0);
}

TEST(Message_boxes, A_confirmation_is_answered_by_keys)
{
    Test_user user;
    std::vector<bool> answers;
    for (const Key_code key : {Key_code{SDLK_RETURN}, Key_code{'y'}, Key_code{'n'}, Platform_cancel_key}) {
        // The answer is added only once the key has closed the box, so answers must outlive this
        // call.
        user.run([&] { answers.push_back(Ask_confirmation("Erase old file ?")); });
        // 16 characters of 8 units and 20 units of margin make 148.
        EXPECT_EQ(Top_window().size, (Size{148, 60}));
        user.press(key);
    }
    EXPECT_THAT(answers, ElementsAre(true, true, false, false));
}

TEST(Message_boxes, A_request_for_a_number_can_be_cancelled_in_the_middle_of_typing)
{
    Test_user user;
    std::vector<std::optional<int>> answers;
    const auto ask = [&] { answers.push_back(Ask_number("How many would you like?", 123456)); };
    // Accepting without typing gives the number offered.
    user.run(ask).press('y');
    user.run(ask).fill_in(1, "42");
    // Deletes two digits and cancels while the field is still being edited; this one key has to
    // end both the typing and the box.
    user.run(ask).click_control(1).type("\b\b").press(Platform_cancel_key);
    for (const Key_code key : {Key_code{'n'}, Key_code{SDLK_ESCAPE}, Platform_cancel_key}) user.run(ask).press(key);
    EXPECT_THAT(answers, ElementsAre(123456, 42, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

}  // namespace
