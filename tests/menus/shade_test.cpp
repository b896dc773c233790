/*
 * Checks the editing of shades on two levels: first the functions that work on a bare Shade_cells
 * array, then the windows that use them, driven by Test_user. A cell holds a colour or Blank, with
 * Off as an extra flag bit. The window tests read the results from Shade_list, the lookup table
 * Shade_table_left and the quick shade globals, and compare confirming with cancelling.
 */
#include "core/input/keys.h"
#include "core/picture/pictures.h"
#include "menus/effects/shade_cells.h"
#include "screen/window/window.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int Blank = Blank_shade_cell;
constexpr int Off = Disabled_shade_cell;

// Copies the cells out for comparison without a bounds check, so first + count must not go past
// the end of the array.
std::vector<int> Cells_from(const Shade_cells& cells, int first, std::size_t count)
{
    return {cells.begin() + first, cells.begin() + first + count};
}

// Every case starts from 10 to 15 in the first six cells, 20 to 22 in the last three (509 to 511)
// and blanks between. Comparing both ends shows what was shifted and what fell off.
TEST(Shade_cells, Are_deleted_inserted_and_moved)
{
    const struct {
        const char* what;
        void (*edit)(Shade_cells&);
        std::vector<int> start;
        std::vector<int> end;
    } cases[] = {
        {"delete",
         [](auto& c) {
             // The block may be given backwards: {2, 1} removes cells 1 and 2. The rest moves up
             // by two, so 22 goes from 511 to 509 and blanks fill the end.
             Delete_shade_cells(c, {2, 1});
         },
         {10, 13, 14, 15},
         {22, Blank, Blank}},
        {"delete all",
         [](auto& c) {
             Delete_shade_cells(c, {0, 511});
         },
         {Blank},
         {Blank, Blank, Blank}},
        {"insert",
         [](auto& c) {
             Insert_shade_colors(c, {41, 40}, 1);
         },
         {10, 40, 41, 11},
         {Blank, Blank, 20}},
        {"insert again",
         [](auto& c) {
             // A colour occurs once in a shade. Inserting 12 and 13 again therefore blanks their
             // old cells, and the flag set here must survive on the blanked one.
             c[3] |= Off;
             Insert_shade_colors(c, {12, 13}, 0);
         },
         {12, 13, 10, 11, Blank, Blank | Off, 14},
         {Blank, Blank, 20}},
        {"insert at the end",
         [](auto& c) {
             // Two cells are left, so 9 and 10 are stored. The old 10 is blanked, while 11 and 12
             // stay because their new copies did not fit.
             Insert_shade_colors(c, {9, 13}, 510);
         },
         {Blank, 11, 12},
         {20, 9, 10}},
        {"blank", [](auto& c) { Insert_shade_blank(c, 1); }, {10, Blank, 11}, {Blank, 20, 21}},
        {"blank past the end", [](auto& c) { Insert_shade_blank(c, 513); }, {10}, {20, 21, 22}},
        {"exchange",
         [](auto& c) {
             Move_shade_block(c, {0, 1}, 4);
         },
         {14, 15, 12, 13, 10, 11},
         {20, 21, 22}},
        {"move up",
         [](auto& c) {
             // Source and target overlap here, so the block cannot be swapped cell by cell. The
             // displaced 14 and 15 move to the front instead.
             Move_shade_block(c, {0, 3}, 2);
         },
         {14, 15, 10, 11, 12, 13},
         {20, 21, 22}},
        {"move down",
         [](auto& c) {
             Move_shade_block(c, {1, 3}, 0);
         },
         {11, 12, 13, 10, 14},
         {20, 21, 22}},
        {"move what fits",
         [](auto& c) {
             // Only cells 510 and 511 exist from the target on, so 10 and 11 trade places with 21
             // and 22, and 12 and 13 stay.
             Move_shade_block(c, {0, 3}, 510);
         },
         {21, 22, 12, 13},
         {20, 10, 11}},
    };
    for (const auto& test : cases) {
        Shade_cells cells;
        cells.fill(Blank);
        std::iota(cells.begin(), cells.begin() + 6, 10);
        std::iota(cells.end() - 3, cells.end(), 20);
        test.edit(cells);
        EXPECT_THAT(Cells_from(cells, 0, test.start.size()), ElementsAreArray(test.start)) << test.what;
        EXPECT_THAT(Cells_from(cells, 509, 3), ElementsAreArray(test.end)) << test.what;
    }
}

constexpr int Step_field = 15;

// The cells lie in rows of 64, each 4 pixels wide and 7 high. Cell 510 is column 62 of row 7, at
// {257, 177} in the window.
Point Cell(int index)
{
    return Window_to_screen(Point{9 + 4 * (index % 64), 128 + 7 * (index / 64)});
}

TEST(Shade_window, A_confirmed_shade_is_used_and_its_selected_cell_becomes_the_fore_colour)
{
    Test_user user;
    user.press(Shortcut_id::Shade_menu).press(SDLK_BACKSPACE);
    user.drag_colors({44, 40}).click_label("Ins");
    user.drag(Cell(2), Cell(1)).click_label("Blank", Right_button);  // 40, blank, 41, 42, blank, 43, 44
    // Inv turns the selected 41, 42 into 42, 41; Undo takes back the deletion alone.
    user.click_label("Inv").click_label("Del").click_label("Undo");
    user.click(Cell(0)).click_label("Set");
    // Swp waits for a target, and the click at {1, 1} must not count as one. Cell 8 then trades
    // with cell 0, which takes the disabled 40 to the end and leaves a blank at the front.
    user.click_label("Swp").click({1, 1}).click(Cell(8));
    user.fill_in(Step_field, "0").press(SDLK_TAB);
    // Two steps left from cell 8 reach cell 6, which holds 44, the later Fore_color.
    user.press(SDLK_LEFT).press(SDLK_LEFT);
    EXPECT_EQ(user.text_in_window({213, 115}, 3), " 44");
    EXPECT_EQ(user.screen_pixel(user.position_in_window({224, 35})), 42);
    EXPECT_EQ(user.screen_pixel(user.position_in_window({287, 82})), 44);
    EXPECT_TRUE(user.display_is_up_to_date());
    user.click_label("OK");

    EXPECT_THAT(Cells_from(Shade_list[0].cells, 0, 9),
                ElementsAre(Blank, Blank, 42, 41, Blank, 43, 44, Blank, 40 | Off));
    // 42 and 41 stand alone between blanks, so in Loop mode each leads to the other. A step of 0
    // taken literally would map 42 to itself. 16 is no longer in the shade and stays unchanged.
    EXPECT_EQ(Shade_table_left[42], 41);
    EXPECT_EQ(Shade_table_left[41], 42) << "The mode is Loop.";
    EXPECT_EQ(Shade_table_left[16], 16);
    EXPECT_EQ(Fore_color, 44);
    EXPECT_TRUE(Shade_mode);
    EXPECT_TRUE(user.screen_equals_redraw());
}

// At cell 510 just two of the ten colours fit, and none may spill into the next shade. The second
// round fills cells 1 to 10 and leaves the 27 in cell 11.
TEST(Shade_window, Overwriting_stops_at_the_last_cell)
{
    Test_user user;
    user.press(Shortcut_id::Shade_menu);
    user.drag_colors({200, 209}).click(Cell(510)).click_label("Ins", Right_button);
    user.click(Cell(1)).click_label("Ins", Right_button).press(Shortcut_id::Shade_menu);
    EXPECT_THAT(Cells_from(Shade_list[0].cells, 9, 3), ElementsAre(208, 209, 27));
    EXPECT_EQ(Shade_list[1].cells[0], Blank);
}

TEST(Shade_window, Cancel_keeps_every_shade_and_the_choice_among_them)
{
    Test_user user;
    // A mode outside the known values must neither upset the window nor be altered by opening and
    // cancelling it.
    Shade_list[1].mode = static_cast<Shade_overflow>(200);
    const auto shades = Shade_list;
    const Color_table table = Shade_table_left;
    user.press(Shortcut_id::Shade_menu).click_label("Cpy").click_label("Del").click_in_window({197, 96});
    EXPECT_TRUE(user.sees("No sat"));
    user.click_label("Paste");
    EXPECT_EQ(user.text_in_window({213, 115}, 3), " 16");
    user.click_label("Cancel");

    EXPECT_TRUE(Shade_list == shades);
    EXPECT_EQ(Shade_current, 0);
    EXPECT_EQ(Shade_table_left, table);
    EXPECT_FALSE(Shade_mode);
}

TEST(Quick_shade_window, Only_a_confirmed_window_sets_the_step_and_the_mode)
{
    Test_user user;
    const Shortcut_id key = Shortcut_id::Quick_shade_menu;
    user.press(key).fill_in(4, "7").press(SDLK_TAB).click_label("Cancel");
    EXPECT_EQ(std::tuple(Quick_shade_mode, Quick_shade_step, Quick_shade_loop),
              std::tuple(false, 1, Shade_overflow::Normal));

    // The same shortcut that opened the window confirms it. 999 is held to 255, and one Tab takes
    // the mode from Normal to Loop.
    user.press(key).fill_in(4, "999").press(SDLK_TAB).press(key);
    EXPECT_EQ(std::tuple(Quick_shade_mode, Quick_shade_step, Quick_shade_loop),
              std::tuple(true, 255, Shade_overflow::Loop));
}

}  // namespace
