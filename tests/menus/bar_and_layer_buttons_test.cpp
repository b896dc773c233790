/*
 * Drives the menu bars, the palette strip and the layer buttons with a simulated user, then
 * compares the program's globals and the screen with what the clicks should give. Positions are
 * worked out from the current layout at the moment of the call, since bars and layer buttons move
 * and change width. Paint_three_layers gives each layer its own colour at one spot, so the order
 * of the layers and the visible one can be read from single pixels.
 */
#include "core/picture/pictures.h"
#include "menus/layer_buttons.h"
#include "screen/display/screen.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/shortcut_actions.h"
#include "screen/view.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Id = Menu_button_id;

namespace {

constexpr Point Spot{10, 10};

Point Position_of_color(Color color)
{
    return Bar_area_on_screen(Menu_bar_id::Tools, *Palette_cell(color)).origin() + Point{2, 2};
}

Point Position_of_layer(int layer)
{
    // Layer buttons start at x 144; with a width of 52, layer 2 gives 144 + 104 + 5 = 253. The
    // width shrinks as layers are added, so take the position after the layers are in place.
    return {144 + layer * Layer_button_width + 5, 225};
}

/// Leaves the top layer current. Layer n has colour n + 1 at `Spot`.
void Paint_three_layers(Test_user& user)
{
    for (Color color = 1; color <= 3; ++color) {
        if (color > 1) user.click(Id::Layer_add);
        Current_layer().at(Spot.x, Spot.y) = color;
    }
    // The first toggle shows the top layer alone and the second shows all layers again, so
    // visibility ends as it began.
    user.run([] { Switch_to_layer(2, Layer_switch::Toggle); }).run([] { Switch_to_layer(2, Layer_switch::Toggle); });
}

std::vector<int> Layers_at_spot()
{
    std::vector<int> colors;
    for (const auto& layer : Main_page().layers) colors.push_back(layer->view().at(Spot.x, Spot.y));
    return colors;
}

}  // namespace

TEST(Bar_buttons, Hiding_all_bars_remembers_which_were_shown)
{
    Test_user user;
    user.run([] { Shortcut_scroll_picture({0, 1000}); }).click(Id::Hide);
    EXPECT_EQ(Menu_Y, 231);
    EXPECT_EQ(Main_offset_Y, 0);
    EXPECT_TRUE(user.screen_equals_redraw());
    user.click(Id::Hide);
    EXPECT_EQ(Menu_Y, 186);

    user.move_to(user.position_of(Id::Hide)).hold(Right_button);
    ASSERT_TRUE(user.sees("\x16Layers"));
    user.move_to(user.position_of_text("Tools")).release(Right_button);
    // All bars together take 231 - 186 = 45 lines. Without Tools, 231 - 221 = 10 remain, and
    // hiding and showing again must come back to 221, not 186.
    EXPECT_EQ(Menu_Y, 221);
    user.click(Id::Hide).click(Id::Hide);
    EXPECT_EQ(Menu_Y, 221);
    EXPECT_FALSE(Buttons_Pool[Id::Hide].pressed);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Bar_buttons, The_colors_follow_a_drag_while_it_is_over_the_palette)
{
    Test_user user;
    // Leaving the palette with the button held keeps the last colour it passed, 9; coming back
    // picks 12.
    user.move_to(Position_of_color(3)).hold().move_to(Position_of_color(9)).move_to({300, 100});
    EXPECT_EQ(Fore_color, 9);
    user.move_to(Position_of_color(12)).release().drag(Position_of_color(1), Position_of_color(30), Right_button);
    EXPECT_EQ(Fore_color, 12);
    EXPECT_EQ(Back_color, 30);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Bar_buttons, Only_two_quick_clicks_on_one_color_open_the_palette_editor)
{
    static int openings = 0;
    Test_user user;
    Buttons_Pool[Id::Palette_editor].left.run = [] { ++openings; };
    user.click(Position_of_color(3)).click(Position_of_color(3));
    // The pause is gone, but the click before was on colour 3, so this one does not count as a
    // second.
    user.set_pause(0).click(Position_of_color(4));
    EXPECT_EQ(openings, 0);
    user.click(Position_of_color(4));
    EXPECT_EQ(openings, 1);
}

TEST(Bar_buttons, The_palette_scrolls_by_columns_and_pages_up_to_its_ends)
{
    // With eight cells to a column, the left button moves 8 colours and the right one 64. A page
    // of 64 starts at 192 at the latest, so 160 + 64 stops there, and 56 - 64 stops at 0.
    const struct {
        Color from;
        Id button;
        Mouse_button side;
        Color to;
    } cases[]{
        {0, Id::Palette_forward, Left_button, 8},      {192, Id::Palette_forward, Left_button, 192},
        {8, Id::Palette_forward, Right_button, 72},    {160, Id::Palette_forward, Right_button, 192},
        {192, Id::Palette_forward, Right_button, 192}, {16, Id::Palette_back, Left_button, 8},
        {0, Id::Palette_back, Left_button, 0},         {72, Id::Palette_back, Right_button, 8},
        {56, Id::Palette_back, Right_button, 0},
    };
    Test_user user({.settings = {{"Palette_cells_Y", "8"}}});
    for (const auto& each : cases) {
        First_color_in_palette = each.from;
        user.click(each.button, each.side);
        EXPECT_EQ(First_color_in_palette, each.to) << "from " << int{each.from};
        EXPECT_FALSE(Buttons_Pool[each.button].pressed);
    }
}

TEST(Layer_buttons, What_cannot_be_done_takes_no_undo_step)
{
    Test_user user;
    user.click(Id::Layer_up).click(Id::Layer_down).click(Id::Layer_merge).click(Id::Layer_remove);
    user.click(Id::Layer_color, Right_button).click(Id::Layer_menu).click_label("OK");
    EXPECT_EQ(Main_backups.page_count(), 1);

    // One layer exists already, so 15 clicks add a layer and an undo step each, and the sixteenth
    // is refused.
    for (int click = 0; click < 16; ++click) user.click(Id::Layer_add);
    EXPECT_EQ(Main_page().layer_count(), 16);
    EXPECT_EQ(Main_backups.page_count(), 16);
    EXPECT_EQ(Layer_button_width, 14);
    EXPECT_EQ(Buttons_Pool[Id::Layer_select].box.width, 12 * 14 + 1);
}

TEST(Layer_buttons, Layers_move_with_their_visibility_merge_and_come_back_on_undo)
{
    Test_user user;
    Paint_three_layers(user);
    EXPECT_EQ(Layer_button_width, 52);

    // Hides colour 2, then moves colour 3 below it. The hidden state travels with its layer from
    // bit 1 to bit 2.
    user.click(Position_of_layer(1), Right_button).click(Id::Layer_down);
    EXPECT_THAT(Layers_at_spot(), ElementsAre(1, 3, 2));
    EXPECT_EQ(Main_current_layer, 1);
    EXPECT_EQ(Main_layers_visible & 0b111, 0b011U);
    EXPECT_EQ(user.screen_pixel(Spot), 3);

    user.click(Id::Layer_merge);
    EXPECT_THAT(Layers_at_spot(), ElementsAre(3, 2));
    // Colour 3 moves above 2 and is removed. The three undos below take back the removal, the move
    // and the merge.
    user.click(Id::Layer_up).click(Id::Layer_remove);
    EXPECT_THAT(Layers_at_spot(), ElementsAre(2));
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());

    user.press('u').press('u').press('u');
    EXPECT_THAT(Layers_at_spot(), ElementsAre(1, 3, 2));
}

TEST(Layer_buttons, Toggling_the_current_layer_shows_it_alone_or_shows_all)
{
    Test_user user;
    Paint_three_layers(user);
    user.click(Position_of_layer(0)).click(Position_of_layer(0), Right_button);
    EXPECT_EQ(user.screen_pixel(Spot), 1);
    user.click(Position_of_layer(0), Right_button);
    EXPECT_EQ(user.screen_pixel(Spot), 3);

    // Alone too, though the layers that do not exist still count as shown.
    user.click(Position_of_layer(1), Right_button).click(Position_of_layer(2), Right_button);
    user.click(Position_of_layer(0), Right_button);
    EXPECT_EQ(user.screen_pixel(Spot), 3);

    // Layers 0 to 2 exist, so selecting 3 changes nothing.
    user.run([] { Switch_to_layer(3, Layer_switch::Select); });
    EXPECT_EQ(Main_current_layer, 0);
}

TEST(Layer_buttons, The_transparent_color_changes_only_on_OK_or_from_the_back_color)
{
    enum Control { Color_button = 1, Background_box };
    Test_user user;
    Paint_three_layers(user);

    user.click(Id::Layer_menu).click_control(Color_button).click(Spot);
    EXPECT_EQ(user.text_in_window({63, 39}, 3), "  3");
    user.click_label("Cancel");
    EXPECT_EQ(Main_page().transparent_color, 0);

    // Colour 3 becomes transparent, so the 2 of the layer below shows at the spot.
    user.click(Id::Layer_menu).click_control(Color_button).click(Spot).click_control(Background_box).click_label("OK");
    EXPECT_TRUE(Main_page().background_transparent);
    EXPECT_EQ(user.screen_pixel(Spot), 2);
    user.click(Id::Layer_color);
    EXPECT_EQ(Back_color, 3);

    // With 7 transparent instead, colour 3 is opaque again.
    user.click(Position_of_color(7), Right_button).click(Id::Layer_color, Right_button);
    EXPECT_EQ(Main_page().transparent_color, 7);
    EXPECT_EQ(user.screen_pixel(Spot), 3);
    EXPECT_TRUE(user.screen_equals_redraw());
}
