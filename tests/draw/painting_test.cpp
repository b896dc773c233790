/*
 * Drives the drawing engine inside a simulated machine and checks what ends up in the layers, on
 * the screen, in the palette and in the brush. A test lays down a picture written as digits, sets
 * the global drawing state, switches effects by their toggles and then paints in a step that first
 * backs up the layer. Modes, colours and tables are globals shared with the engine, so their order
 * of setting matters, and table-driven tests set them anew for each case. Expected pictures are
 * digits too, one for each pixel.
 */
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/scoped.h"
#include "draw/airbrush.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "draw/fills.h"
#include "draw/gradients.h"
#include "draw/operation.h"
#include "draw/picture_operations.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "draw/stamp.h"
#include "draw/tool_preview.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "support/images.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The drawing engine of a running program, called directly. Every colour is the grey of its own number.
class Painting : public testing::Test {
protected:
    Painting()
    {
        // Away from the top left corner, where most tests paint. The airbrush test relies on this
        // spot as the centre of its burst.
        user.move_to({200, 100});
        // With index and grey level equal, a blended level can be checked directly as a colour
        // number.
        for (int color = 0; color < Color_count; ++color) Main_palette[color] = Make_rgb(color, color, color);
        Fore_color = 9;
        Back_color = 0;
    }

    // Overwrites only the rectangle of the digits at the top left and takes no backup. The layer
    // is written behind the engine's back, so the visible image is rebuilt before the screen is
    // redrawn from it.
    static void Put(const Rows& rows)
    {
        Copy_block_between_buffers(Image_of_digits(rows).view(), Current_layer());
        Rebuild_main_visible_image();
        Finish_modification();
        const Cursor_lifted lifted;
        Redraw_picture_area();
    }

    // Reads the current layer rather than the visible image, so pixels covered by a higher layer
    // are seen as well.
    static Rows Corner(int width, int height) { return Rows_of(Current_layer().part({0, 0, width, height})); }

    static void Take_brush(const Rows& rows)
    {
        // A failed assertion leaves only this function; the calling test goes on with the old
        // brush.
        ASSERT_TRUE(Realloc_brush(Image_of_digits(rows)));
        Give_brush_the_main_palette();
    }

    /// Runs a change of the picture as a tool would.
    void Change(const std::function<void()>& paint)
    {
        user.run([&] {
            const Cursor_lifted lifted;
            // The backup has to come before the painting, since it holds the state that undo
            // returns to. If it fails, the lambda ends and nothing is painted.
            ASSERT_TRUE(Backup_current_layer());
            paint();
            Finish_modification();
        });
    }

    // The seed is a position on the screen, so a scrolled view shifts it in the picture. No backup
    // is taken here, because the fill makes its own undo step.
    void Flood(Point seed, Color color)
    {
        user.move_to(seed).run([color] {
            const Cursor_lifted lifted;
            Flood_fill_at_brush(color);
        });
    }

    static void Scroll_view_to(Point offset)
    {
        const Cursor_lifted lifted;
        Main_offset_X = offset.x;
        Main_offset_Y = offset.y;
        // Both offsets are in place before the engine is told of the change and the area is
        // redrawn.
        Follow_view_change();
        Redraw_picture_area();
    }

    Test_user user;
};

TEST_F(Painting, Shows_a_pixel_only_where_its_layer_is_not_covered)
{
    Put({"111"});
    ASSERT_TRUE(Add_layer(Main_backups, 1));
    Put({"222"});
    ASSERT_TRUE(Add_layer(Main_backups, 2));
    Put({"300"});
    Main_current_layer = 1;
    // The current layer was set directly, so the record of which layer covers each pixel must be
    // brought up to date by hand.
    Rebuild_depth_buffer();

    Change([] {
        Display_row({0, 0, 1}, 5);
        Display_pixel(2, 0, 0);
    });
    EXPECT_THAT(Corner(3, 1), ElementsAre("550"));
    // Pixel 0 stays hidden under the 3 of the top layer and pixel 1 shows the new 5. Pixel 2
    // became 0, which is transparent, and lets the 1 of the bottom layer through.
    EXPECT_THAT(Rows_of(user.screen().view().part({0, 0, 3, 1})), ElementsAre("351"));
}

TEST_F(Painting, Sieve_stencil_and_mask_each_protect_their_pixels)
{
    Sieve = {};
    Sieve[0][0] = Sieve[1][1] = true;
    Sieve_width = Sieve_height = 2;
    Stencil = Mask_table = {};
    // The stencil protects by the colour in the picture, here the 1 at (1, 0). The mask protects
    // by the colour of the spare picture at the same place, here the 7 at (2, 1). The sieve works
    // the other way round and lets paint through where it is true.
    Stencil[1] = Mask_table[7] = true;
    Spare_visible_image.at(2, 1) = 7;

    const std::pair<void (*)(), Rows> cases[] = {
        {Toggle_sieve_mode, {"515", "050"}},
        {Toggle_stencil_mode, {"515", "555"}},
        {Toggle_mask_mode, {"555", "550"}},
    };
    for (const auto& [toggle, expected] : cases) {
        Put({"010", "000"});
        Switch_effects_off();
        toggle();
        // The rectangle starts outside the picture and is cut to columns 0 to 2 and rows 0 and 1.
        Change([] { Trace_filled_rectangle({-2, -2, 5, 4}, 5); });
        EXPECT_EQ(Corner(3, 2), expected);
    }
}

// The range is 1 to 5 and the step 3; the left button goes towards 1, the right one towards 5.
// Going left from 2, the normal mode stops at 1, looping gives 2 - 3 + 5 = 4, and without
// saturation the 2 stays. Colours 0 and 6 lie outside the range and never change, and the 9 passed
// for painting is not used.
TEST_F(Painting, Quick_shade_steps_towards_the_colour_of_the_button)
{
    Fore_color = 1;
    Back_color = 5;
    Quick_shade_step = 3;
    Toggle_quick_shade_mode();
    const struct {
        Shade_overflow loop;
        const Color_table* side;
        std::string expected;
    } cases[] = {
        {Shade_overflow::Normal, &Shade_table_left, "0111126"},
        {Shade_overflow::Loop, &Shade_table_left, "0345126"},
        {Shade_overflow::No_saturation, &Shade_table_left, "0123126"},
        {Shade_overflow::Normal, &Shade_table_right, "0455556"},
        {Shade_overflow::Loop, &Shade_table_right, "0451236"},
    };
    for (const auto& c : cases) {
        Put({"0123456"});
        Quick_shade_loop = c.loop;
        Shade_table = c.side;
        Change([] { Display_row({0, 0, 6}, 9); });
        EXPECT_THAT(Corner(7, 1), ElementsAre(c.expected));
    }
}

TEST_F(Painting, Transparency_blends_by_the_chosen_method)
{
    Current_layer().at(0, 0) = 100;
    Fore_color = 250;
    Colorize_opacity = 33;
    // Built after the opacity is set. The weights 171 and 84 expected below are 67 and 33 percent
    // of 255, rounded.
    Build_transparency_tables();
    const std::pair<Colorize_method, int> cases[] = {
        {Colorize_method::Interpolated, (171 * 100 + 84 * 51) / 256},
        {Colorize_method::Additive, 100},
        {Colorize_method::Subtractive, 51},
        {Colorize_method::Alpha, 130},  // A fifth of the way to the fore colour.
    };
    for (const auto& [method, expected] : cases) {
        Colorize_current_mode = method;
        Switch_transparency_on();
        // The effect is called directly and returns the colour instead of painting it, so each
        // method meets the same 100. Additive takes the lighter of 100 and 51, subtractive the
        // darker. For alpha, 51 is a fifth of 255, so 100 moves by 150 / 5 to 130.
        EXPECT_EQ(Effect_function(0, 0, 51), expected);
    }
}

TEST_F(Painting, Smooth_weighs_only_the_neighbours_inside_the_picture)
{
    Put({"90", "36"});
    Smooth_matrix = {{{50, 50, 50}, {50, 1, 2}, {50, 3, 4}}};
    // The first index of the matrix is x: weight 2 belongs to the 3 below and weight 3 to the 0 on
    // the right. The weights inside add up to 10, and the 50s outside the picture count neither in
    // the sum nor in the divisor.
    EXPECT_EQ(Effect_smooth(0, 0, 1), (9 + 2 * 3 + 4 * 6) / 10);
    Smooth_matrix = {{{50, 50, 50}, {50, 0, 0}, {50, 0, 0}}};
    // With no weight left inside there is nothing to divide by, and the pixel keeps its colour.
    EXPECT_EQ(Effect_smooth(0, 0, 1), 9);
}

TEST_F(Painting, Tiling_lines_the_brush_up_with_its_offset)
{
    Take_brush({"123", "456"});
    Tiling_offset_X = 100;
    Tiling_offset_Y = 1;
    Toggle_tiling_mode();
    Change([] { Trace_filled_rectangle({0, 0, 5, 2}, 9); });
    // The offset is subtracted and the remainder kept from being negative: -100 modulo 3 is 2 and
    // -1 modulo 2 is 1, so (0, 0) takes the 6 from the last column of the second row.
    EXPECT_THAT(Corner(5, 2), ElementsAre("64564", "31231"));
}

TEST_F(Painting, Remembered_colour_searches_follow_the_palette_and_the_exclusions)
{
    Colorize_current_mode = Colorize_method::Additive;
    Switch_transparency_on();
    // Each call paints a fresh pixel with the same colour over 0, so only a change in the search
    // can alter the result.
    const auto paint = [&](int x) { Change([x] { Trace_filled_rectangle({x, 0, 1, 1}, 5); }); };

    paint(0);
    Exclude_color[5] = true;
    paint(1);
    Main_palette[2] = Main_palette[5];
    paint(2);
    // At first grey 5 is its own best match. Once 5 is excluded, the search gives 4, and once
    // entry 2 holds the same grey, that exact match wins. An answer remembered from an earlier
    // step would give 5 or 4 again.
    EXPECT_THAT(Corner(3, 1), ElementsAre("542"));
}

TEST_F(Painting, One_effect_is_on_at_a_time_and_smear_goes_only_with_transparency)
{
    const struct {
        void (*toggle)();
        Effect effect;
        bool smear;
    } steps[] = {
        {Toggle_shade_mode, Effect_shade, false},
        {Toggle_smooth_mode, Effect_smooth, false},
        {Toggle_smear_mode, No_effect, true},
        {Toggle_transparency_mode, Effect_interpolated_colorize, true},
        {Toggle_smear_mode, Effect_interpolated_colorize, false},
        {Toggle_smear_mode, Effect_interpolated_colorize, true},
        {Toggle_transparency_mode, No_effect, true},
        {Toggle_tiling_mode, Effect_tiling, false},
        {Toggle_tiling_mode, No_effect, false},
    };
    // The steps build on each other: each toggle acts on the modes that the previous ones left, so
    // the order of the table is part of the test.
    for (const auto& step : steps) {
        step.toggle();
        EXPECT_EQ(Effect_function, step.effect);
        EXPECT_EQ(Smear_mode, step.smear);
        // The flags are added as numbers, so the sum is 1 with an effect and 0 without; two modes
        // on together would give 2.
        EXPECT_EQ(Shade_mode + Smooth_mode + Colorize_mode + Tiling_mode, step.effect != No_effect);
    }
}

TEST_F(Painting, The_brush_is_stamped_in_its_own_colours_only_by_the_left_button)
{
    Take_brush({"120", "345"});
    const struct {
        Paintbrush_kind shape;
        const Color_table* side;
        Rows expected;
    } cases[] = {
        {Paintbrush_kind::Color_brush, &Shade_table_left, {"288", "458"}},
        {Paintbrush_kind::Color_brush, &Shade_table_right, {"788", "778"}},
        {Paintbrush_kind::Mono_brush, &Shade_table_left, {"788", "778"}},
        {Paintbrush_kind::Point, &Shade_table_left, {"888", "888"}},
        {Paintbrush_kind::None, &Shade_table_left, {"888", "888"}},
    };
    for (const auto& c : cases) {
        Put({"888", "888"});
        Paintbrush_shape = c.shape;
        Shade_table = c.side;
        // The handle of the 3 by 2 brush is at (1, 1), so its left column falls outside the
        // picture and "20" and "45" land at x = 0. The 0 is transparent and leaves the 8. The
        // right button and the mono brush put a 7 in the same places, while the last two shapes
        // leave the layer alone.
        Change([] { Apply_paintbrush({0, 1}, 7); });
        EXPECT_EQ(Corner(3, 2), c.expected);
    }
}

TEST_F(Painting, Smear_drags_along_what_the_previous_stamp_covered)
{
    Put({"123456"});
    Take_brush({"111"});
    Paintbrush_shape = Paintbrush_kind::Mono_brush;
    Toggle_smear_mode();

    // The first stamp after the origin is noted only picks up what lies under it: nothing for the
    // part at x = -1, then 1 and 2.
    Change([] {
        Note_operation_origin();
        Apply_paintbrush({0, 0}, 9);
    });
    EXPECT_THAT(Corner(6, 1), ElementsAre("123456"));
    // The brush's left pixel was outside the picture, and so has nothing to put down.
    Change([] { Apply_paintbrush({3, 0}, 9); });
    // The stamp covers x = 2 to 4. Pixel 2 keeps its 3, and pixels 3 and 4 receive the 1 and 2
    // picked up before, although that happened in an earlier change.
    EXPECT_THAT(Corner(6, 1), ElementsAre("123126"));
}

TEST_F(Painting, A_slow_figure_shows_its_progress_ten_times_a_second)
{
    // Events are pumped at every eighth point, which takes a millisecond here.
    for (const std::pair<int, int>& points_and_updates : {std::pair{790, 0}, {1000, 1}}) {
        Change([&] {
            // Counted inside the change, so that updates made before or after the line do not
            // matter.
            const int before = Machine->update_count;
            Trace_line_permanent({0, 0}, {points_and_updates.first, 0}, 9);
            // 790 points pump events 98 times, which is 98 milliseconds and just short of a tenth
            // of a second; 1000 points take 125 and pass it once.
            EXPECT_EQ(Machine->update_count - before, points_and_updates.second);
        });
    }
}

TEST_F(Painting, An_airbrush_burst_stays_inside_its_disc_and_uses_every_flow)
{
    Airbrush_mode = false;
    Airbrush_size = 21;
    Airbrush_multi_flow[3] = Airbrush_multi_flow[200] = 60;
    user.run([] { Spray_airbrush(Left_button); });

    Color_counts counts{};
    for (const Point point : user.painted_points()) {
        // A size of 21 means a radius of 10 around the pointer, hence a squared distance of at
        // most 100.
        EXPECT_LE(Squared_length(point - Point{200, 100}), 100);
        ++counts[user.picture_pixel(point)];
    }
    // Fewer than 60 points may be left of a flow, since several can fall on the same pixel. The
    // bound only has to show that both colours took part.
    EXPECT_GT(counts[3], 20U);
    EXPECT_GT(counts[200], 20U);
    EXPECT_EQ(Number_of_used_colors(counts), 2);
}

TEST_F(Painting, A_polygon_takes_an_effect_once_where_its_outline_meets_its_inside)
{
    Shade_table_left[0] = 1;
    // This entry exposes a double effect: a pixel shaded once goes from 0 to 1, and one shaded
    // again by the outline would become 2.
    Shade_table_left[1] = 2;
    Toggle_shade_mode();
    Change([] { Fill_polygon_with_outline(std::vector<Point>{{0, 0}, {3, 0}, {0, 3}}, 9); });
    // All three vertices lie in row 4 and the outline runs back over itself, yet each pixel must
    // be shaded once.
    Change([] { Fill_polygon_with_outline(std::vector<Point>{{1, 4}, {3, 4}, {2, 4}}, 9); });
    EXPECT_THAT(Corner(4, 5), ElementsAre("1111", "1110", "1100", "1000", "0111"));
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST_F(Painting, A_polygon_is_refused_whole_when_there_is_no_memory_for_its_edges)
{
    std::vector<Point> zigzag;
    for (int x = 0; x < 300; ++x) zigzag.push_back({x, x % 2 * 10});
    Change([&] {
        // The limit applies only inside this lambda, after the backup has been taken, and is
        // lifted at its end. With 300 vertices the edges need more than 1000 bytes.
        const Scoped_value shortage(Machine->largest_allocation, std::size_t{1000});
        Fill_polygon_with_outline(zigzag, 9);
    });
    EXPECT_TRUE(user.flashed());
    EXPECT_THAT(user.painted_points(), ElementsAre());
}

TEST_F(Painting, A_flood_stops_at_corners_and_at_the_edge_of_the_view)
{
    Put({"11011", "01101", "00011"});
    Flood({1, 1}, 5);
    // The 1s at (3, 0) and (3, 2) touch the filled area by corners only and keep their colour.
    EXPECT_THAT(Corner(5, 3), ElementsAre("55011", "05501", "00011"));

    Scroll_view_to({0, 1});
    // With the view one row down, this is picture point (4, 1). The 1s in row 0 are connected to
    // it but lie above the view, so they stay.
    Flood({4, 0}, 6);
    EXPECT_THAT(Corner(5, 3), ElementsAre("55011", "05506", "00066"));
    EXPECT_TRUE(user.display_is_up_to_date());

    Go_back_in_history();
    // Only the second fill is undone.
    EXPECT_THAT(Corner(5, 3), ElementsAre("55011", "05501", "00011"));
}

TEST_F(Painting, Colour_replacement_covers_the_whole_layer_unless_the_stencil_forbids_it)
{
    Put({"121", "212"});
    Scroll_view_to({0, 1});
    user.move_to({1, 0});
    // The pointer at (1, 0) is over picture point (1, 1), a 1. The 1s of row 0 are replaced as
    // well, although they are scrolled out of view.
    Change([] { Replace_color_under_brush(5); });
    EXPECT_THAT(Rows_of(user.picture().view().part({0, 0, 3, 2})), ElementsAre("525", "252"));

    Toggle_stencil_mode();
    Change([] { Replace_color_under_brush(6); });
    EXPECT_THAT(Corner(3, 2), ElementsAre("525", "252"));
}

// Four colours over a vector of length 4 give one colour to each pixel from x = 2 on, the last one
// held beyond the end. At x = 1 and 0 the distance counts backwards, which gives 2 and 3. A vector
// without length paints nothing.
TEST_F(Painting, A_gradient_runs_along_its_vector_and_is_mirrored_behind_it)
{
    const struct {
        Gradient_range range;
        Point start, end;
        Rows expected;
    } cases[] = {
        {{1, 4}, {2, 0}, {6, 0}, {"321234444", "321234444"}},
        {{1, 4, true}, {0, 0}, {0, 2}, {"444444444", "222222222"}},
        {{1, 2, false, 0, Gradient_technique::Dithered}, {0, 0}, {8, 0}, {"111212222", "111122222"}},
        {{1, 2, false, 0, Gradient_technique::Extra_dithered}, {0, 0}, {16, 0}, {"111111121", "111111212"}},
        {{1, 4}, {2, 0}, {2, 0}, {"000000000", "000000000"}},
    };
    for (const auto& c : cases) {
        Put({"000000000", "000000000"});
        (*Main_page().gradients)[3] = c.range;
        // The range must be in its slot before it is loaded, so this is repeated for each case.
        Load_gradient_data(3);
        Change([&] { Render_gradient_rectangle({-4, 0, 13, 2}, c.start, c.end); });
        EXPECT_EQ(Corner(9, 2), c.expected);
    }
}

TEST_F(Painting, A_round_gradient_spreads_from_the_light_at_any_size)
{
    (*Main_page().gradients)[0] = {1, 8};
    Load_gradient_data(0);
    Change([] { Render_gradient_circle({{2, 2}, 2}, {2, 2}); });
    // The colour follows the squared distance from the light: at (2, 1) it is 1 of 4, a quarter of
    // eight colours, which gives 3; at (1, 1) it is 2 of 4, which gives 5. The tips reach the full
    // distance and take the last colour, 8.
    EXPECT_THAT(Corner(5, 3), ElementsAre("00800", "05350", "83138"));

    // The corner is half the radius from the light, which is a quarter of the squared distance.
    Change([] { Render_gradient_circle({{30000, 0}, 60000}, {30000, 0}); });
    // 60000 squared is 3.6 billion, more than a signed 32-bit number holds, so this circle tests
    // the range of the arithmetic.
    EXPECT_THAT(Corner(2, 1), ElementsAre("22"));
}

TEST_F(Painting, A_grab_is_cut_to_the_picture_and_clears_beyond_the_view_too)
{
    Put({"123", "456"});
    Scroll_view_to({0, 1});
    Tiling_offset_X = 5;
    // This rectangle begins just past the right edge, so nothing of it remains and the tiling
    // offset must survive.
    Change([] { Grab_brush_rectangle({Main_image_width, 0}, {Main_image_width + 5, 5}, true); });
    EXPECT_EQ(Tiling_offset_X, 5);

    // The corners come in reverse order and reach outside; the cut leaves (0, 0) to (1, 1), a
    // brush of 2 by 2 with its handle at (1, 1). Row 0 is above the view but is still taken and
    // cleared.
    Change([] { Grab_brush_rectangle({1, 1}, {-3, -3}, true); });
    EXPECT_THAT(Rows_of(Brush.view()), ElementsAre("12", "45"));
    EXPECT_EQ((Point{Brush_offset_X, Brush_offset_Y}), (Point{1, 1}));
    EXPECT_THAT(Corner(3, 2), ElementsAre("003", "006"));
    EXPECT_EQ(Tiling_offset_X, 0);
}

// The outline grows the brush by one on each side and fills transparent side neighbours, not
// diagonal ones, with the fore colour 9. Nibbling keeps a pixel only if its four side neighbours
// are opaque, so the 4 above a 0 goes, and then drops the outer ring; a brush only two rows high
// has nothing to spare and stays. The quarter turn runs anticlockwise.
TEST_F(Painting, Simple_transforms_reshape_the_brush)
{
    const struct {
        void (*transform)();
        Rows before, after;
    } cases[] = {
        {Outline_brush, {"102"}, {"09090", "91929", "09090"}}, {Nibble_brush, {"01110", "12341", "11101"}, {"230"}},
        {Nibble_brush, {"123", "456"}, {"123", "456"}},        {Rotate_90_deg, {"123"}, {"3", "2", "1"}},
        {Rotate_180_deg, {"12", "34"}, {"43", "21"}},          {Flip_brush_horizontally, {"12", "34"}, {"21", "43"}},
        {Flip_brush_vertically, {"12", "34"}, {"34", "12"}},
    };
    for (const auto& c : cases) {
        Take_brush(c.before);
        c.transform();
        EXPECT_EQ(Rows_of(Brush.view()), c.after);
    }
}

TEST_F(Painting, A_brush_with_an_impossible_side_is_refused)
{
    Take_brush({"12"});
    for (const Size size : {Size{0, 4}, Size{Max_image_side + 1, 1}}) {
        // The callback that would fill the brush does nothing, so the refusal depends on the size
        // alone, and the old brush must remain.
        user.run([size] { EXPECT_FALSE(Realloc_brush(size, 0, [](Block_view) {})); });
        EXPECT_TRUE(user.flashed());
        EXPECT_THAT(Rows_of(Brush.view()), ElementsAre("12"));
    }
}

TEST_F(Painting, Recolorizing_never_makes_a_pixel_of_the_brush_transparent)
{
    Take_brush({"0123"});
    Brush_original_palette[0] = Brush_original_palette[1] = {7, 7, 7};
    Brush_original_palette[2] = {0, 0, 0};
    Recolorize_brush();
    // The 0 stays transparent although its old colour was grey 7. The 2 was black, whose exact
    // match is entry 0, but that would turn it transparent, so it takes the next nearest, 1.
    EXPECT_THAT(Rows_of(Brush.view()), ElementsAre("0713"));
}

TEST_F(Painting, Imported_brush_colours_take_entries_that_neither_picture_nor_brush_uses)
{
    Put({"13"});
    Take_brush({"56"});
    Brush_original_palette[5] = {255, 0, 0};
    Brush_original_palette[6] = {2, 2, 2};
    user.run(Import_brush_colors);
    EXPECT_EQ(Main_palette[4], (Rgb{255, 0, 0}));
    // Grey 2 is already in the palette, so the 6 becomes 2. Red needs a free entry: 0, 1 and 3 are
    // in the picture and 2 has just been matched, which leaves 4 as the first.
    EXPECT_THAT(Rows_of(Brush.view()), ElementsAre("42"));

    Go_back_in_history();
    EXPECT_EQ(Main_palette[4], (Rgb{4, 4, 4}));
}

TEST_F(Painting, The_spare_picture_is_matched_with_its_transparent_colour)
{
    Spare_page().layer(0).at(0, 0) = 1;
    Spare_page().transparent_color = 2;
    Spare_palette = {{{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}};
    // Spare entries 0, 1 and 2 hold greys 5, 6 and 7, so the pixels and the transparent colour
    // move to those numbers in the main palette.
    Match_spare_page_colors();
    EXPECT_THAT(Rows_of(Spare_visible_image.view().part({0, 0, 2, 1})), ElementsAre("65"));
    EXPECT_EQ(Spare_page().transparent_color, 7);
}

TEST_F(Painting, A_resized_picture_keeps_its_top_left_part)
{
    Put({"123", "456"});
    Change([] { EXPECT_TRUE(Resize_picture_keep_content({2, 400})); });
    // The new width cuts off the third column, and the second row must start at its own 4 rather
    // than at the 3 that followed in the old layout.
    EXPECT_THAT(Rows_of(user.picture().view().part({0, 0, 2, 3})), ElementsAre("12", "45", "00"));
}

TEST_F(Painting, Interruptions_on_top_of_each_other_lead_back_to_the_last_tool)
{
    for (const Operation_id operation : {Operation_id::Airbrush, Operation_id::Lasso, Operation_id::Rotate_brush,
                                         Operation_id::Rotate_brush, Operation_id::Right_click_colorpick}) {
        Begin_operation(operation);
    }
    // An interruption begun over another one, even over itself, must not be noted as the tool to
    // return to.
    EXPECT_EQ(Operation_before_interrupt, Operation_id::Airbrush);
}

TEST_F(Painting, The_outline_of_a_brush_being_turned_follows_the_pointer_and_leaves_no_trace)
{
    Take_brush(Rows(4, "11111111"));
    const Image_buffer before = user.screen();
    const Cursor_lifted lifted;

    Brush_rotation_center = Point{200, 120};
    Tool_preview_hook.invert_brush_outline();
    // The pointer is straight above the centre, so the 8 by 4 brush stands upright, with corners
    // at x = 199 and 202 and y = 116 and 123. The last two points are the centre and the pointer
    // itself. On a picture of 0 an inverted pixel reads 255.
    for (const Point point : {Point{199, 116}, {202, 116}, {199, 123}, {202, 123}, {200, 120}, {200, 100}}) {
        EXPECT_EQ(Read_pixel(point.x, point.y), 255);
    }
    // Inverting the same pixels again restores them, provided that nothing which shapes the
    // outline has changed since the first call.
    Tool_preview_hook.invert_brush_outline();
    Image_buffer after(before.size());
    Read_block(after.view(), {});
    EXPECT_TRUE(after == before);
}

}  // namespace
