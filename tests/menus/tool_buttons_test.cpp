/*
 * Clicks the tool buttons of the menu and follows Current_operation, the paintbrush shape, the
 * pressed state of the buttons and the status bar. The main concern is what a tool gives back when
 * it ends: interruptions and fills borrow the operation or the paintbrush and must return the
 * former one. The last tests cover the magnifier, whose button also sets the view offset and opens
 * a popup of factors.
 */
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "draw/picture_operations.h"
#include "screen/menu/buttons.h"
#include "screen/operation_state.h"
#include "screen/view.h"
#include "support/test_user.h"

using Id = Menu_button_id;
using Op = Operation_id;
using testing::HasSubstr;
using testing::Not;

// The order of the table matters, since one user goes through it and the modes carry over from row
// to row.
TEST(Tool_buttons, Each_side_starts_its_tool_and_the_modes_go_round)
{
    struct Click {
        Id button;
        Mouse_button side;
        Op operation;
    };
    constexpr Mouse_button L = Left_button;
    constexpr Mouse_button R = Right_button;
    constexpr Click clicks[]{
        {Id::Adjust, L, Op::Scroll},
        {Id::Airbrush, L, Op::Airbrush},
        {Id::Fill, L, Op::Flood_fill},
        {Id::Fill, R, Op::Replace_color},
        {Id::Polygons, L, Op::Polygon},
        {Id::Polygons, R, Op::Polyform},
        {Id::Filled_polygons, L, Op::Filled_polygon},
        {Id::Filled_polygons, R, Op::Filled_polyform},
        {Id::Rectangles, R, Op::Empty_rectangle},
        {Id::Filled_rectangles, L, Op::Filled_rectangle},
        {Id::Circles, L, Op::Empty_circle},
        {Id::Circles, R, Op::Empty_ellipse},
        {Id::Filled_circles, L, Op::Filled_circle},
        {Id::Filled_circles, R, Op::Filled_ellipse},
        {Id::Gradient_rectangle, L, Op::Gradient_rectangle},
        {Id::Gradient_circles, L, Op::Gradient_circle},
        {Id::Gradient_circles, R, Op::Gradient_ellipse},
        {Id::Draw, R, Op::Discontinuous_freehand},
        {Id::Lines, R, Op::Connected_lines},
        {Id::Curves, R, Op::Four_point_curve},
        {Id::Draw, L, Op::Discontinuous_freehand},
        {Id::Lines, L, Op::Connected_lines},
        {Id::Curves, L, Op::Four_point_curve},
        {Id::Curves, R, Op::Three_point_curve},
        {Id::Lines, R, Op::Centered_lines},
        {Id::Lines, R, Op::Line},
        {Id::Draw, R, Op::Dot_freehand},
        {Id::Draw, R, Op::Contour_fill},
        {Id::Draw, R, Op::Continuous_freehand},
    };

    Test_user user;
    for (const Click& click : clicks) {
        user.click(click.button, click.side);
        // The difference of the addresses is the index of the row. It works because the loop
        // variable is a reference into the array and not a copy.
        EXPECT_EQ(Current_operation, click.operation) << "click " << &click - clicks;
        EXPECT_TRUE(Buttons_Pool[click.button].pressed);
    }
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

// All three rounds share one user, so each must restore the line tool, the mono brush and the
// status text completely, or the next one starts wrong.
TEST(Tool_buttons, A_second_press_ends_an_interruption_with_the_tool_and_paintbrush_of_before)
{
    Test_user user;
    user.click(Id::Lines).click(Id::Paintbrush, Right_button).move_to({40, 40});
    const std::tuple<Id, Op, Paintbrush_kind> interruptions[]{
        {Id::Brush, Op::Grab_brush, Paintbrush_kind::Mono_brush},
        {Id::Lasso, Op::Lasso, Paintbrush_kind::Point},
        {Id::Colorpicker, Op::Colorpicker, Paintbrush_kind::None}};
    for (const auto& [button, operation, shape] : interruptions) {
        user.press(Button_shortcut(button));
        EXPECT_EQ(Current_operation, operation);
        EXPECT_EQ(Paintbrush_shape, shape);

        user.press(Button_shortcut(button));
        EXPECT_EQ(Current_operation, Op::Line);
        EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Mono_brush);
        EXPECT_FALSE(Buttons_Pool[button].pressed);
        EXPECT_EQ(user.status_text(), "X:  40   Y:  40");
        EXPECT_TRUE(user.screen_equals_redraw());
    }
}

// Filling shows a point as paintbrush and keeps the chosen one aside. Choosing the mono brush
// during the fill does not show at once, but Lines brings it out, even after the stretching and
// replacing in between.
TEST(Tool_buttons, Fill_and_replace_give_back_the_paintbrush_and_the_status_bar)
{
    Test_user user;
    user.click(Id::Fill).click(Id::Paintbrush, Right_button).move_to({40, 40});
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Point);

    user.press(Shortcut_id::Stretch_brush).press(Button_shortcut(Id::Fill, Right_button));
    // The replace tool adds a parenthesis to the status text. It must vanish on leaving the tool,
    // whether to the plain fill or to another button.
    EXPECT_THAT(user.status_text(), HasSubstr("("));
    EXPECT_THAT(user.press(Button_shortcut(Id::Fill)).status_text(), Not(HasSubstr("(")));
    user.press(Button_shortcut(Id::Fill, Right_button)).press(Button_shortcut(Id::Lines));
    EXPECT_THAT(user.status_text(), Not(HasSubstr("(")));
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Mono_brush);
}

TEST(Tool_buttons, The_fill_keeps_the_paintbrush_through_whatever_comes_between)
{
    Test_user user;
    // Starting the fill a second time must not store its own point as the paintbrush to give back;
    // the round one from the start has to return.
    user.click(Id::Fill).press(Shortcut_id::Distort_brush).click(Id::Fill).click(Id::Lines);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Round);

    user.click(Id::Fill, Right_button).click(Id::Paintbrush, Right_button).click(Id::Fill);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Point);

    // Restoring the brush during the fill replaces the paintbrush kept aside, so Lines shows the
    // colour brush and not the mono brush chosen earlier.
    user.press(Shortcut_id::Stretch_brush).click(Id::Brush, Right_button).click(Id::Lines);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
}

// The right side is an action and not a tool: it changes the paintbrush, but neither starts the
// lasso nor leaves its button down.
TEST(Tool_buttons, A_right_click_on_the_lasso_restores_the_brush)
{
    Test_user user;
    user.click(Id::Lasso, Right_button);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
    EXPECT_EQ(Current_operation, Op::Continuous_freehand);
    EXPECT_FALSE(Buttons_Pool[Id::Lasso].pressed);
}

// The back colour is 0 at the start, so after the exchange it is the fore colour.
TEST(Tool_buttons, Inverting_the_colours_shows_in_the_menu)
{
    Test_user user;
    const Color fore = Fore_color;
    user.click(Id::Colorpicker, Right_button);
    EXPECT_EQ(Fore_color, 0);
    EXPECT_EQ(Back_color, fore);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Magnifier_button, Opens_round_the_pointer_and_leaves_the_view_inside_the_picture)
{
    Test_user user;
    user.run([] { ASSERT_TRUE(Resize_picture_keep_content({400, 150})); });
    user.move_to({150, 70}).press(Button_shortcut(Id::Magnifier));
    ASSERT_TRUE(Main_magnifier_mode);
    // Half the magnified area lies on either side of the pointer, far enough from the picture's
    // edges that no clamping interferes.
    EXPECT_EQ(Magnifier_offset(), (Point{150 - Main_magnifier_width / 2, 70 - Main_magnifier_height / 2}));
    EXPECT_TRUE(user.screen_equals_redraw());

    // Ten fast steps push the magnified view to the right end. On closing, the normal view may
    // start at 80 at most, which leaves 320 of the 400 columns to show; the height of 150 allows
    // no vertical offset.
    for (int step = 0; step < 10; ++step) user.press(Shortcut_id::Scroll_right_fast);
    user.click(Id::Magnifier);
    EXPECT_FALSE(Main_magnifier_mode);
    EXPECT_EQ(Main_offset(), (Point{80, 0}));
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Magnifier_button, A_factor_from_the_popup_starts_the_placement_and_none_changes_nothing)
{
    Test_user user;
    // The button is released away from the popup, so no factor is chosen and the tool stays as it
    // was.
    user.drag(user.position_of(Id::Magnifier), {10, 10}, Right_button);
    EXPECT_EQ(Current_operation, Op::Continuous_freehand);
    EXPECT_FALSE(Buttons_Pool[Id::Magnifier].pressed);

    // The popup exists while the button is held, so "x8" can be looked up only after the hold.
    user.move_to(user.position_of(Id::Magnifier)).hold(Right_button);
    user.move_to(user.position_of_text("x8")).release(Right_button);
    EXPECT_EQ(Main_magnifier_factor, 8);
    EXPECT_EQ(Current_operation, Op::Place_magnifier);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());

    // A click during the placement calls it off and returns to the tool of before.
    user.click(Id::Magnifier);
    EXPECT_EQ(Current_operation, Op::Continuous_freehand);
}
