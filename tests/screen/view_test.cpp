/*
 * Checks the geometry of the normal and the magnified view, how picture, grid, limits and brush
 * previews are drawn in them, and how cursors are drawn and erased. The fixture works below the
 * level of user input: it fills a picture with a known pattern, writes the mouse globals itself
 * and calls the view functions in the order they depend on one another. Tests then compare parts
 * of the screen with images worked out from that pattern, or with a copy taken beforehand.
 */
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "support/images.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The size to read comes from the view of the new buffer, so the area must lie on the screen.
Image_buffer Screen_part(Rect area)
{
    Image_buffer part(area.size());
    Read_block(part.view(), area.origin());
    return part;
}

/// The program on its 320x240 screen, with 186 rows above the menu. The cursor is off the screen.
class View : public testing::Test {
protected:
    // user is a member and is built before this body runs, so there is a screen with a cursor on
    // it to erase. Left there, the cursor would be part of the pixels that tests compare.
    View() { Erase_mouse_cursor(); }

    // Gives 1 to 200, which keeps the picture apart from 0 and from the marker values 222, 223,
    // 250 and 255 used below. For example (1, 0) is 8 and (0, 1) is 14.
    static Color pattern(Point point) { return static_cast<Color>(1 + (point.x * 7 + point.y * 13) % 200); }

    // The pixels are written straight into the layer, so the visible image has to be rebuilt
    // before anything is drawn. A failed assertion leaves just this helper, not the test that
    // called it.
    static void make_picture(Size size)
    {
        ASSERT_TRUE(Backup_with_new_dimensions(size));
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) Current_layer().at(x, y) = pattern({x, y});
        }
        Rebuild_main_visible_image();
    }

    // The order matters: the size follows from the factor, the offset is limited by the size, the
    // normal view is centered on the result, and the drawing needs the limits. An offset outside
    // the picture is pulled back, which is how tests reach the far corner with {999, 999}.
    static void magnify(int factor, Point offset)
    {
        Main_magnifier_mode = true;
        Main_magnifier_factor = factor;
        Compute_magnifier_size();
        Move_magnifier_to(offset);
        Center_view_on_magnifier();
        Compute_view_limits();
        Redraw_picture_area();
    }

    // Sets the pointer without sending an event, so no cursor is drawn. The result depends on
    // snapping and Shift, and with Shift also on earlier calls.
    static Point point_at(Point mouse)
    {
        Mouse_X = mouse.x;
        Mouse_Y = mouse.y;
        Update_paintbrush_position();
        return Paintbrush_position();
    }

    Test_user user;
};

TEST_F(View, The_separator_leaves_room_for_both_views)
{
    // The magnified width divides the rest of the screen exactly, as in (320 - 96) / 4 = 56, so
    // X_zoom is moved to fit the factor. The height is rounded up: 186 / 4 gives 47 rows, the last
    // one partly hidden. Extreme proportions are pulled in to 112 and 192.
    const struct {
        int factor;
        float proportion;
        int x_zoom;
        Size magnified;
    } cases[] = {
        {4, 0.3F, 96, {56, 47}}, {2, 0.0F, 112, {104, 93}}, {32, 0.95F, 192, {4, 6}}, {3, 0.5F, 161, {53, 62}}};
    for (const auto& test : cases) {
        Main_separator_proportion = test.proportion;
        magnify(test.factor, {});
        EXPECT_EQ(Main_X_zoom, test.x_zoom);
        EXPECT_EQ(Main_separator_position, test.x_zoom - 6);
        EXPECT_EQ((Size{Main_magnifier_width, Main_magnifier_height}), test.magnified);
    }
}

TEST_F(View, The_magnifier_stops_where_the_last_row_can_be_seen)
{
    magnify(4, {999, 999});  // The menu hides half of the last row.
    // The picture is 320 by 240. Half of the 47th row is hidden, so it does not count, and the
    // offset may go to 240 - 46 = 194.
    EXPECT_EQ(Magnifier_offset(), (Point{264, 194}));
    EXPECT_EQ(View_limits(), (Rect{230, 54, 90, 186}));
    // Here six tenths of the 19th row are visible and it does count, so the limit is 240 - 19 =
    // 221. The negative x becomes 0.
    magnify(10, {-5, 999});  // It hides four tenths.
    EXPECT_EQ(Magnifier_offset(), (Point{0, 221}));
}

TEST_F(View, A_redraw_shows_the_picture_and_the_background_in_both_views)
{
    // The dotted limits would be drawn over the background that this test expects to be plain.
    Config.Draw_limits = false;
    for (const Size size : {Size{400, 300}, Size{30, 10}}) {
        make_picture(size);
        Main_page().transparent_color = 250;
        for (const int factor : {3, 4, 20}) {
            // 255 does not occur in the picture or its background, so a spot that the redraw
            // missed stays visible, and so does one painted below row 185.
            Block(Screen_bounds(), 255);
            magnify(factor, {999, 999});
            // Starts from the screen itself, so the separator's columns, which the loop skips,
            // agree with themselves.
            Image_buffer expected = Screen_part({0, 0, 320, 186});
            for (int y = 0; y < 186; ++y) {
                for (int x = 0; x < 320; ++x) {
                    if (Is_over_separator(x)) continue;
                    const Point point = Picture_point_at({x, y});
                    expected.at(x, y) = Rect_at({}, size).contains(point) ? pattern(point) : 250;
                }
            }
            EXPECT_EQ(Screen_part({0, 0, 320, 186}), expected) << "factor " << factor;
            EXPECT_EQ(Screen_part({0, 186, 320, 1}), Image_buffer({320, 1}, 255));
        }
    }
}

TEST_F(View, The_limits_of_a_small_picture_are_dotted)
{
    Config.Draw_limits = true;
    make_picture({3, 2});
    Redraw_picture_area();
    // The left three columns are the pattern, for example 1 + 2 * 7 + 13 = 28 at (2, 1). The
    // limits use the column and the row just outside the picture, and beyond them the background
    // is 0.
    EXPECT_EQ(Screen_part({0, 0, 5, 3}), Image_of({{1, 8, 15, MC_Black, 0},  //
                                                   {14, 21, 28, MC_White, 0},
                                                   {MC_Black, MC_White, MC_Black, MC_Black, 0}}));
}

TEST_F(View, Zooming_keeps_the_point_under_the_pointer_in_either_view)
{
    make_picture({900, 900});
    // The first pointer is in the magnified view and the second in the normal one.
    for (const Point mouse : {Point{250, 70}, Point{40, 100}}) {
        magnify(4, {400, 400});
        const Point pointed = point_at(mouse);
        // The 5 is a position among the zoom factors and stands for factor 8.
        Set_magnifier_factor(5, true);
        EXPECT_EQ(Main_magnifier_factor, 8);
        EXPECT_EQ(Paintbrush_position(), pointed);
    }

    magnify(4, {400, 400});
    Set_magnifier_factor(5, false);
    // Without the pointer, the middle of the view stays. It was at (400 + 28, 400 + 23); at factor
    // 8 the view is 28 by 24, so the offset is (428 - 14, 423 - 12).
    EXPECT_EQ(Magnifier_offset(), (Point{414, 411}));
}

TEST_F(View, The_paintbrush_snaps_to_the_grid_and_Shift_holds_it_to_an_axis)
{
    Snap_mode = true;
    Snap_width = Snap_height = 8;
    // Each coordinate goes to the nearer grid point: 11 is closer to 8 than to 16, and 12,
    // halfway, goes up.
    EXPECT_EQ(point_at({11, 12}), (Point{8, 16}));
    Snap_mode = false;

    SDL_SetModState(KMOD_LSHIFT);
    // This first point with Shift held is the one that the axis runs through. The next moves
    // further in x, which settles the axis, so even the large y step to 90 keeps y at 50.
    point_at({50, 50});
    EXPECT_EQ(point_at({55, 52}), (Point{55, 50}));
    EXPECT_EQ(point_at({51, 90}), (Point{51, 50}));
    // Shift does not hold the paintbrush while a line is being drawn.
    Current_operation = Operation_id::Line;
    EXPECT_EQ(point_at({51, 90}), (Point{51, 90}));
}

TEST_F(View, Each_picture_keeps_its_view_unless_it_is_copied)
{
    magnify(8, {100, 90});
    // The other picture still has its own view, without a magnifier. After copying, both have the
    // same one, and the new dimensions below end it.
    Swap_views();
    EXPECT_FALSE(Main_magnifier_mode);
    EXPECT_EQ(View_limits(), (Rect{0, 0, 320, 186}));
    Swap_views();
    Copy_view_settings_to_spare();
    Swap_views();
    EXPECT_EQ(Magnifier_offset(), (Point{100, 90}));
    EXPECT_EQ(Main_magnifier_factor, 8);

    make_picture({50, 50});
    EXPECT_FALSE(Main_magnifier_mode);
    EXPECT_EQ(View_limits(), (Rect{0, 0, 50, 50}));
}

TEST_F(View, The_grid_dots_the_last_row_and_column_of_each_cell_however_far_the_view_is_scrolled)
{
    ASSERT_TRUE(Backup_with_new_dimensions({5000, 4}));
    Rebuild_main_visible_image();
    Show_grid = true;
    Snap_width = Snap_height = 2;
    Snap_offset_X = 1;
    Config.Grid_XOR_color = 9;
    magnify(2, {4000, 0});
    // At factor 2 a cell covers 4 by 4 screen units. The offset of 1 makes picture column 4000 the
    // last of its cell, so the dotted column is at x = 1 and the next at 5. The dotted row is the
    // last, y = 3, and only every second unit of either is dotted.
    EXPECT_EQ(Screen_part({Main_X_zoom, 0, 7, 4}), Image_of({{0, 0, 0, 0, 0, 0, 0},  //
                                                             {0, 9, 0, 0, 0, 9, 0},
                                                             {0, 0, 0, 0, 0, 0, 0},
                                                             {0, 9, 0, 9, 0, 9, 0}}));
}

TEST_F(View, Previews_and_refreshes_of_any_size_leave_no_trace)
{
    make_picture({400, 300});
    Show_grid = true;
    Snap_width = Snap_height = 3;
    // Larger than the screen, so drawing it from (-20, -20) must be clipped on all sides.
    const Image_buffer brush({500, 400}, 222);
    for (const int factor : {3, 4, 5}) {
        magnify(factor, {150, 100});
        const Image_buffer before = Screen_part(Screen_bounds());

        Display_brush_mono(brush.view(), {-20, -20}, 0, 223);
        EXPECT_EQ(Read_pixel(0, 0), 223);
        EXPECT_EQ(Read_pixel(Main_X_zoom, 0), 223);
        Clear_brush(Rect_at({-20, -20}, brush.size()));
        // A rectangle with its corner far outside and negative sizes; it must neither fail nor
        // change a pixel.
        Refresh_screen_area({30000, 30000, -60000, -60000});
        EXPECT_EQ(Screen_part(Screen_bounds()), before) << "factor " << factor;
        Flush_screen_updates();
        EXPECT_TRUE(user.display_is_up_to_date());
    }
}

class Cursor : public View {
protected:
    /// What drawing the cursor changes, counted from the pointer.
    static std::vector<Point> points_drawn_at(Point mouse)
    {
        point_at(mouse);
        const Image_buffer before = Screen_part(Screen_bounds());
        Draw_mouse_cursor();
        const Image_buffer after = Screen_part(Screen_bounds());
        Erase_mouse_cursor();

        std::vector<Point> points;
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                if (after.at(x, y) != before.at(x, y)) points.push_back(Point{x, y} - mouse);
            }
        }
        return points;
    }
};

TEST_F(Cursor, Every_shape_is_sent_to_the_display_and_erased_without_trace_at_every_edge)
{
    make_picture({400, 300});
    magnify(4, {100, 100});
    const Image_buffer before = Screen_part(Screen_bounds());
    for (int shape = 0; shape <= Number_of(Cursor_kind::Brush_outline); ++shape) {
        // The points are corners of the picture area and the screen, and places beside the
        // separator. Their x modulo 3 gives 0, 1 and 2, so the three looks all take part.
        for (const Point mouse : {Point{0, 0}, Point{319, 185}, Point{88, 2}, Point{92, 50}, Point{319, 239}}) {
            Cursor_shape = Cursor_kind{shape};
            Config.Cursor_aspect = Cursor_look{mouse.x % 3};
            point_at(mouse);
            // Flushing after drawing as well as after erasing shows whether both steps report the
            // area they changed.
            for (const auto step : {Draw_mouse_cursor, Erase_mouse_cursor}) {
                step();
                Flush_screen_updates();
                ASSERT_TRUE(user.display_is_up_to_date()) << "shape " << shape;
            }
            ASSERT_EQ(Screen_part(Screen_bounds()), before) << "shape " << shape;
        }
    }
}

TEST_F(Cursor, The_inverted_crosses_are_cut_at_the_edges_and_the_picking_one_at_the_menu)
{
    Config.Cursor_aspect = Cursor_look::Transparent;
    // Otherwise the paintbrush under the pointer would add points of its own.
    Paintbrush_hidden = true;
    Cursor_shape = Cursor_kind::Drawing;
    // The arms reach from 3 to 6 units away from the middle. At (3, 2) one unit of the left arm is
    // still on the screen and nothing of the upper arm.
    EXPECT_THAT(points_drawn_at({3, 2}), ElementsAre(Point{-3, 0}, Point{3, 0}, Point{4, 0}, Point{5, 0}, Point{6, 0},
                                                     Point{0, 3}, Point{0, 4}, Point{0, 5}, Point{0, 6}));
    Cursor_shape = Cursor_kind::Picking;
    // Row 185 is the last above the menu, so the parts of this shape below the pointer must be
    // missing.
    EXPECT_THAT(points_drawn_at({0, 185}),
                ElementsAre(Point{0, -6}, Point{1, -6}, Point{0, -5}, Point{0, -4}, Point{0, -3}, Point{6, -1},
                            Point{3, 0}, Point{4, 0}, Point{5, 0}, Point{6, 0}));
}

TEST_F(Cursor, A_hidden_pointer_keeps_its_paintbrush_and_is_an_arrow_over_the_menu)
{
    // With the whole screen in the transparent color, the cursor's own pixels cannot hide in what
    // is behind them.
    Block(Screen_bounds(), MC_Trans);
    Cursor_shape = Cursor_kind::Arrow;
    const std::vector<Point> arrow = points_drawn_at({100, 200});
    Cursor_shape = Cursor_kind::Drawing;
    Cursor_hidden = true;
    EXPECT_EQ(points_drawn_at({100, 200}), arrow);
    EXPECT_THAT(points_drawn_at({100, 100}), ElementsAre(Point{0, 0}));
}

TEST_F(Cursor, The_magnifier_frame_stops_at_the_edge_of_the_picture)
{
    make_picture({100, 100});
    // The picture has just been changed and not magnified, so the frame's size, 56 by 47, has to
    // be computed first.
    Compute_magnifier_size();
    Cursor_shape = Cursor_kind::Magnifier_frame;
    const Point mouse{200, 20};
    const std::vector<Point> points = points_drawn_at(mouse);
    // The outline has two rows of 56 and two columns of 45 without the corners; the other 12
    // pixels are not part of it. Centered on x = 200 it would leave the picture of 100 columns, so
    // it is held at 100 - 56 = 44.
    EXPECT_EQ(points.size(), 2 * 56 + 2 * 45 + 12U);
    EXPECT_EQ(points.front() + mouse, (Point{44, 0}));
    EXPECT_EQ(points.back() + mouse, (Point{99, 46}));

    // The last pixel before the edge is skipped.
    EXPECT_EQ(points_drawn_at({70, 20}).front().x + 70, 42);
    // 71 - 28 = 43 would end the frame at 98, one short of the last column, so it goes on to 44.
    EXPECT_EQ(points_drawn_at({71, 20}).front().x + 71, 44);
}

}  // namespace
