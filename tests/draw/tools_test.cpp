/*
 * Puts the drawing tools through mouse gestures and compares the picture they leave with small
 * sketches. A typical test lays down a starting picture with Put or Put_noise, selects a tool with
 * Choose, plays the strokes with Make, then reads the result with Corner and checks with
 * Expect_at_rest that nothing is left over. Several tests run many tools in turn on one fixture,
 * so a tool has to end its gesture before the next is chosen. Show_change is the way to alter the
 * program's state directly and have the screen follow.
 */
#include "core/input/shortcuts.h"
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/airbrush.h"
#include "draw/operation.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/menu/bars.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <SDL_keysym.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Op = Operation_id;

/// The top-left corner of a picture, in words of one row each: '#' is the fore colour, '.' is 0, and else digits.
using Sketch = std::string;
// The rows are joined by single blanks, so a sketch is 6 * 8 + 5 = 53 characters long and a new
// row starts every nine characters.
constexpr Size Sketch_size{8, 6};
constexpr Color Ink = 9;

/// The pointer goes through points of the picture with a button held, or with none.
struct Stroke {
    Mouse_button button;
    std::vector<Point> path;
};
using Gesture = std::vector<Stroke>;
constexpr Mouse_button L = Left_button, R = Right_button, Hover = No_button;

struct Tool_case {
    const char* name;
    Op tool;
    Gesture gesture;
    Sketch after;
    // Left out, it gives a blank picture, as Put fills the layer with 0 before it reads the
    // sketch.
    Sketch before = {};
};

// Its corners are (1, 1), (5, 1) and (5, 5). The other points of the two gestures below lie on an
// edge or are detours, and must add nothing.
const Sketch Triangle = "........ .#####.. ..#..#.. ...#.#.. ....##.. .....#..";
const Sketch Filled_triangle = "........ .#####.. ..####.. ...###.. ....##.. .....#..";
// The 1 at (2, 1) and the one at (3, 0) touch the others only by a corner, so a flood fill from
// (0, 1) leaves them, while a replacement changes them too.
const Sketch Islands = "11.1.... 1.1..... 11...... ........ ........ ........";

const Gesture Hand_drawn_triangle{
    {L, {{1, 1}, {3, 1}, {5, 1}}}, {Hover, {{2, 4}}}, {L, {{5, 5}}}, {Hover, {{7, 2}}}, {R, {{0, 5}}}};
// The first side is dragged out by way of (2, 4), and the second press starts at (7, 4) but counts
// where it is let go, at (5, 5). The right click at (0, 5) ends the figure without adding its own
// position: connected lines stay open, and a polygon closes back to (1, 1).
const Gesture Clicked_triangle{
    {L, {{1, 1}, {2, 4}, {5, 1}}}, {Hover, {{0, 3}}}, {L, {{7, 4}, {5, 5}}}, {Hover, {{7, 2}}}, {R, {{0, 5}}}};

// Most gestures make a detour, whose preview has to go again.
const Tool_case Tool_cases[]{
    {"continuous freehand",
     Op::Continuous_freehand,
     {{L, {{1, 1}, {5, 3}, {5, 5}}}},
     "........ .#...... ..##.... ....##.. .....#.. .....#.."},
    {"discontinuous freehand",
     Op::Discontinuous_freehand,
     {{L, {{1, 1}, {5, 3}, {5, 5}}}},
     "........ .#...... ........ .....#.. ........ .....#.."},
    {"dots", Op::Dot_freehand, {{L, {{1, 1}, {5, 3}}}}, "........ .#...... ........ ........ ........ ........"},
    {"airbrush", Op::Airbrush, {{L, {{1, 1}, {5, 3}}}}, "........ .#...... ........ .....#.. ........ ........"},
    {"line", Op::Line, {{L, {{1, 1}, {0, 5}, {5, 3}}}}, "........ .#...... ..##.... ....##.. ........ ........"},
    {"line of no length", Op::Line, {{L, {{1, 1}}}}, "........ .#...... ........ ........ ........ ........"},
    {"connected lines", Op::Connected_lines, Clicked_triangle, "........ .#####.. .....#.. .....#.. .....#.. .....#.."},
    {"centred lines",
     Op::Centered_lines,
     {{L, {{6, 0}, {2, 2}}}, {Hover, {{0, 5}}}, {L, {{5, 2}, {5, 5}}}, {Hover, {{7, 0}}}, {R, {{0, 0}}}},
     "........ ........ ..####.. ...#.... ....#... .....#.."},
    {"polygon", Op::Polygon, Clicked_triangle, Triangle},
    {"polyform", Op::Polyform, Hand_drawn_triangle, Triangle},
    {"filled polygon", Op::Filled_polygon, Clicked_triangle, Filled_triangle},
    {"filled polyform", Op::Filled_polyform, Hand_drawn_triangle, Filled_triangle},
    {"contour", Op::Contour_fill, {{L, {{1, 1}, {5, 1}, {5, 5}}}}, Filled_triangle},
    {"three-point curve",
     Op::Three_point_curve,
     {{L, {{0, 2}, {3, 5}, {6, 2}}}, {L, {{7, 5}, {1, 0}, {3, 2}}}},
     "........ ........ #######. ........ ........ ........"},
    {"four-point curve",
     Op::Four_point_curve,
     {{L, {{0, 2}, {3, 5}, {6, 2}}}, {L, {{5, 5}, {5, 3}, {4, 2}}}, {R, {{0, 0}}}},
     "........ ........ #######. ........ ........ ........"},
    {"rectangle",
     Op::Empty_rectangle,
     {{L, {{5, 4}, {7, 0}, {1, 1}}}},
     "........ .#####.. .#...#.. .#...#.. .#####.. ........"},
    {"filled rectangle",
     Op::Filled_rectangle,
     {{L, {{1, 2}, {7, 0}, {3, 1}}}},
     "........ .###.... .###.... ........ ........ ........"},
    {"circle",
     Op::Empty_circle,
     {{L, {{3, 2}, {7, 5}, {5, 3}}}},
     "..###... .#...#.. .#...#.. .#...#.. ..###... ........"},
    {"disc",
     Op::Filled_circle,
     {{L, {{3, 2}, {7, 5}, {5, 3}}}},
     "..###... .#####.. .#####.. .#####.. ..###... ........"},
    {"ellipse",
     Op::Empty_ellipse,
     {{L, {{3, 2}, {7, 5}, {0, 4}}}},
     ".#####.. #.....#. #.....#. #.....#. .#####.. ........"},
    {"filled ellipse",
     Op::Filled_ellipse,
     {{L, {{3, 2}, {7, 5}, {0, 4}}}},
     ".#####.. #######. #######. #######. .#####.. ........"},
    {"flood fill", Op::Flood_fill, {{L, {{0, 1}}}}, "##.1.... #.1..... ##...... ........ ........ ........", Islands},
    {"replace", Op::Replace_color, {{L, {{0, 1}}}}, "##.#.... #.#..... ##...... ........ ........ ........", Islands},
    {"scroll",
     Op::Scroll,
     {{L, {{3, 3}, {0, 0}, {5, 4}}}},
     "........ ..11.1.. ..1.1... ..11.... ........ ........",
     Islands},
    {"gradient rectangle",
     Op::Gradient_rectangle,
     {{L, {{7, 2}, {3, 5}, {0, 1}}}, {L, {{0, 4}, {5, 0}, {8, 4}}}},
     "........ 11223344 11223344 ........ ........ ........"},
    {"gradient circle",
     Op::Gradient_circle,
     {{L, {{3, 2}, {7, 5}, {5, 3}}}, {Hover, {{7, 0}}}, {L, {{3, 2}}}},
     "..444... .42124.. .41114.. .42124.. ..444... ........"},
    {"gradient ellipse",
     Op::Gradient_ellipse,
     {{L, {{3, 2}, {7, 5}, {0, 4}}}, {Hover, {{7, 0}}}, {L, {{3, 2}}}},
     ".32223.. 4211124. 3211123. 4211124. .32223.. ........"},
};

class Tools : public testing::Test {
protected:
    Tools()
    {
        user.set_pause(0);
        Fore_color = Ink;
        Back_color = 0;
        Airbrush_size = 1;
        // Gradients run through colours 1 to 4, which a sketch can show as digits.
        Main_page().gradients->front() = {.first = 1, .last = 4};
        Show_change([] {});
    }

    /// Runs a change of the program's state, and brings the screen up to date with it.
    void Show_change(const std::function<void()>& change)
    {
        user.run([&] {
            // The guard lasts to the end of the lambda, so the change and the redrawing both take
            // place under it. The visible image is rebuilt after the change and before the picture
            // area is redrawn, so that the redraw has the new picture to show.
            const Cursor_lifted lifted;
            change();
            Rebuild_main_visible_image();
            Finish_modification();
            Follow_view_change();
            Redraw_picture_area();
            Draw_menu();
        });
    }

    void Choose(Op tool)
    {
        Show_change([tool] { Begin_operation(tool); });
    }

    void Put(const Sketch& sketch)
    {
        Show_change([&] {
            Fill_block(Current_layer(), 0);
            for (int i = 0; i < std::ssize(sketch); ++i) {
                const int pitch = Sketch_size.width + 1;
                // Places are counted with the blank between rows, so i = 11 is x = 2 and y = 1.
                // Blanks, '.' and '#' sort before '0' and are passed over, which leaves 0 there; a
                // starting sketch can therefore not give the ink as '#'.
                if (sketch[i] >= '0') Current_layer().at(i % pitch, i / pitch) = static_cast<Color>(sketch[i] - '0');
            }
        });
    }

    /// No pixel is like its neighbours, so whatever is put back from the wrong place shows.
    void Put_noise()
    {
        Show_change([] {
            const Block_view layer = Current_layer();
            for (int y = 0; y < layer.height; ++y) {
                // The values run from 16 to 16 + 22 + 4 * 23 = 130, so they fit a Color and stay
                // clear of 0, the ink and the gradient's 1 to 4. A step to the right changes the
                // value by +7 or -16, a step down by +23 or -92.
                for (int x = 0; x < layer.width; ++x) layer.at(x, y) = static_cast<Color>(16 + x * 7 % 23 + y % 5 * 23);
            }
        });
    }

    static Sketch Corner()
    {
        Sketch sketch;
        for (int y = 0; y < Sketch_size.height; ++y) {
            if (y > 0) sketch += ' ';
            for (const Color color : Main_visible_image.view().row(y).first(Sketch_size.width)) {
                sketch += color == 0 ? '.' : color == Ink ? '#' : static_cast<char>('0' + color);
            }
        }
        return sketch;
    }

    void Magnify(Point offset)
    {
        Show_change([offset] {
            Main_magnifier_mode = true;
            Compute_magnifier_size();
            Move_magnifier_to(offset);
            Center_view_on_magnifier();
        });
    }

    /// With the magnifier on, the gesture is made in it, and counted from its corner.
    void Make(const Gesture& gesture, int scale = 1)
    {
        for (auto [button, path] : gesture) {
            for (Point& point : path) {
                point = {point.x * scale, point.y * scale};
                // Turns a point of the picture, counted from the magnifier's corner, into the
                // place on the screen where the magnifier shows it.
                if (Main_magnifier_mode) point = Magnified(Rect_at(point + Magnifier_offset(), {})).origin();
            }
            // A hover goes to its first point alone, so it is given just one.
            button == Hover ? user.move_to(path.front()) : user.drag_through(path, button);
        }
    }

    /// The tool is as it was before the gesture, and none of its previews is left.
    void Expect_at_rest(Op tool)
    {
        EXPECT_EQ(Current_operation, tool);
        // A figure that still waits for further clicks keeps something on this stack, so 0 means
        // that the gesture was complete.
        EXPECT_EQ(Operation_stack_size, 0);
        EXPECT_EQ(Cursor_shape, Cursor_for_operation(tool));
        EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Round);
        EXPECT_FALSE(Paintbrush_hidden || Cursor_hidden);
        EXPECT_TRUE(user.display_is_up_to_date());
        EXPECT_TRUE(user.screen_equals_redraw());
    }

    Test_user user;
};

enum class View { Plain, Magnified };

class Every_tool : public Tools, public testing::WithParamInterface<View> {};

INSTANTIATE_TEST_SUITE_P(Views, Every_tool, testing::Values(View::Plain, View::Magnified));

TEST_P(Every_tool, Paints_its_figure)
{
    if (GetParam() == View::Magnified) Magnify({});
    for (const Tool_case& test : Tool_cases) {
        SCOPED_TRACE(test.name);
        Put(test.before);
        Choose(test.tool);
        Make(test.gesture);
        EXPECT_EQ(Corner(), test.after);
        Expect_at_rest(test.tool);
    }
}

TEST_P(Every_tool, Leaves_no_preview_behind_and_is_undone_in_one_step)
{
    if (GetParam() == View::Magnified) Magnify({200, 120});
    Put_noise();
    // Half of what a preview covers is not painted over afterwards.
    Show_change([] {
        Resize_paintbrush_shape({5, 5});
        Sieve_mode = Show_grid = true;
        Sieve_width = Sieve_height = 2;
        Sieve = {{{false, true}, {true, false}}};
    });
    const Image_buffer original = user.picture();

    for (const Tool_case& test : Tool_cases) {
        SCOPED_TRACE(test.name);
        Choose(test.tool);
        Make(test.gesture, 5);
        Expect_at_rest(test.tool);
        // Without a change there would be no step of the tool's own, and the undo below would
        // prove nothing.
        EXPECT_NE(user.picture(), original);

        user.press('u');
        EXPECT_EQ(user.picture(), original);
        EXPECT_EQ(Image_buffer(Current_layer()), original);
    }
}

TEST_P(Every_tool, That_makes_a_brush_or_picks_a_colour_leaves_no_preview_behind)
{
    const struct {
        const char* name;
        int key;
        Gesture gesture;
        // True where the gesture cuts the brush out of the picture, which is then changed and has
        // to be undone.
        bool clears = false;
    } cases[]{
        {"grab", 'b', {{L, {{1, 1}, {7, 5}, {4, 3}}}}},
        {"clearing grab", 'b', {{R, {{1, 1}, {7, 5}, {4, 3}}}}, true},
        {"rotation", 'w', {{L, {{5, 3}, {7, 0}, {5, 5}}}, {Hover, {{0, 0}}}, {R, {{1, 1}}}}},
        {"no rotation", 'w', {{R, {{5, 3}, {7, 0}}}}},
        {"stretch", 's', {{L, {{5, 3}, {7, 0}, {1, 5}}}, {Hover, {{0, 0}}}, {R, {{1, 1}}}}},
        {"no stretch", 's', {{R, {{5, 3}, {7, 0}}}}},
        {"distortion", Shift_modifier | 's', {{L, {{3, 3}}}, {L, {{5, 1}, {7, 0}, {0, 0}}}, {R, {{1, 1}}}}},
        {"no distortion", Shift_modifier | 's', {{R, {{5, 3}, {7, 0}}}}},
        {"lasso", Ctrl_modifier | 'b', Hand_drawn_triangle},
        {"clearing lasso", Ctrl_modifier | 'b', {{R, {{1, 1}, {5, 1}, {5, 5}}}, {L, {{0, 5}}}}, true},
        {"picker", '`', {{L, {{1, 1}, {4, 3}}}}},
        {"right-click pick", 'd', {{R, {{1, 1}, {4, 3}}}}},
    };
    if (GetParam() == View::Magnified) Magnify({200, 120});
    Put_noise();
    Show_change([] { Show_grid = true; });
    const Image_buffer original = user.picture();

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Switched on for the picking case alone, because other cases need the right button to cut
        // out, to finish or to call off.
        Config.Right_click_colorpick = test.key == 'd';
        user.press(test.key);
        Make(test.gesture, 5);
        // A grabbed brush would still be in use here; Delete brings back the round one that
        // Expect_at_rest asks for.
        user.press(SDLK_DELETE);
        Expect_at_rest(Op::Continuous_freehand);
        EXPECT_EQ(user.picture() != original, test.clears);
        if (test.clears) user.press('u');
        EXPECT_EQ(user.picture(), original);
    }
}

TEST_F(Tools, Paint_nothing_when_there_is_no_memory_for_the_undo_step)
{
    Put_noise();
    ASSERT_TRUE(Backup_layers(No_layers));  // The layer is now shared with an older page.
    const Image_buffer original = user.picture();

    for (const Tool_case& test : Tool_cases) {
        SCOPED_TRACE(test.name);
        Choose(test.tool);
        // One byte less than a layer needs: the copy that a shared layer has to get before it is
        // painted on fails, while smaller allocations still succeed.
        Machine->largest_allocation = original.pixels.size() - 1;
        Make(test.gesture);
        // Lifted before the checks, which copy the picture themselves.
        Machine->largest_allocation = SIZE_MAX;

        EXPECT_TRUE(user.flashed());
        EXPECT_EQ(Image_buffer(Current_layer()), original);
        Expect_at_rest(test.tool);
    }
}

TEST_F(Tools, The_right_button_paints_the_back_colour_and_ends_with_the_left)
{
    Back_color = 5;
    for (const Tool_case& test : Tool_cases) {
        // These give the right button a meaning of its own.
        if (test.after.find('#') == Sketch::npos || test.tool == Op::Four_point_curve) continue;
        SCOPED_TRACE(test.name);
        Gesture gesture = test.gesture;
        for (Stroke& stroke : gesture) stroke.button = stroke.button == L ? R : stroke.button == R ? L : Hover;
        Sketch expected = test.after;
        std::ranges::replace(expected, '#', '5');

        Put(test.before);
        Choose(test.tool);
        Make(gesture);
        EXPECT_EQ(Corner(), expected);
    }
}

TEST_F(Tools, Gradient_shapes_are_given_up_or_filled_plainly_by_the_right_button)
{
    const Sketch blank = Corner();
    // For a rectangle the right button gives up at either step, at the first corner or at the
    // vector. A circle or ellipse dragged with the right button is filled with Back_color and
    // needs no second step. From (3, 2) to (4, 2) the circle has a radius of 1, a plus of five
    // pixels; from (3, 2) to (5, 2) the ellipse reaches 2 to either side and 0 up and down, a bar
    // from x = 1 to x = 5.
    const Tool_case cases[]{
        {"no start", Op::Gradient_rectangle, {{R, {{1, 1}, {5, 4}}}}, blank},
        {"no vector", Op::Gradient_rectangle, {{L, {{1, 1}, {5, 4}}}, {R, {{2, 2}, {6, 2}}}}, blank},
        {"vector of no length", Op::Gradient_rectangle, {{L, {{1, 1}, {1, 4}}}, {L, {{2, 2}}}}, blank},
        {"no light", Op::Gradient_circle, {{L, {{3, 2}, {5, 3}}}, {R, {{2, 2}}}}, blank},
        {"disc", Op::Gradient_circle, {{R, {{3, 2}, {4, 2}}}}, "........ ...5.... ..555... ...5.... ........ ........"},
        {"bar", Op::Gradient_ellipse, {{R, {{3, 2}, {5, 2}}}}, "........ ........ .55555.. ........ ........ ........"},
    };
    Back_color = 5;
    for (const Tool_case& test : cases) {
        SCOPED_TRACE(test.name);
        Put({});
        Choose(test.tool);
        Make(test.gesture);
        EXPECT_EQ(Corner(), test.after);
        Expect_at_rest(test.tool);
    }
}

TEST_F(Tools, A_gradient_vector_pressed_without_moving_starts_at_the_first_corner)
{
    Choose(Op::Gradient_rectangle);
    // The second press comes where the drag ended, at (7, 3), yet the vector runs from (0, 0) to
    // (8, 0). Over these eight columns the four colours get two columns each.
    user.drag({0, 0}, {7, 3}).hold().move_to({8, 0}).release();
    EXPECT_EQ(Corner(), "11223344 11223344 11223344 11223344 ........ ........");

    // Its first position lies outside the rectangle here, where nothing paints over it.
    user.drag({20, 20}, {21, 60}).hold().move_to({20, 20}).release();
    Expect_at_rest(Op::Gradient_rectangle);
}

TEST_F(Tools, The_frame_of_a_gradient_rectangle_keeps_to_the_scrolled_view)
{
    Magnify({200, 120});
    Choose(Op::Gradient_rectangle);
    Snap_mode = true;
    Snap_width = Snap_height = Max_snap_side;
    const Image_buffer before = user.screen();
    // The grid takes these corners to (160, 80) and (240, 240), beyond three sides of the view.
    user.drag({0, 10}, {Main_separator_position - 1, Menu_Y - 1});

    const Image_buffer framed = user.screen();
    std::vector<Point> inverted;
    for (int y = 0; y < Menu_Y; ++y) {
        for (int x = 0; x < Main_X_zoom; ++x) {
            if (framed.at(x, y) != before.at(x, y)) inverted.push_back(Point{x, y} + Main_offset());
        }
    }
    ASSERT_FALSE(inverted.empty());
    // Of the frame's sides, the left at x = 160 and the bottom at y = 240 lie outside the view, so
    // changed pixels may stand just on the right and top ones, and there no further than the view
    // reaches.
    for (const Point point : inverted) EXPECT_TRUE(View_limits().contains(point) && (point.x == 240 || point.y == 80));

    user.click({5, 5}, R);
    Expect_at_rest(Op::Gradient_rectangle);
}

TEST_F(Tools, Curves_follow_their_control_points)
{
    Choose(Op::Three_point_curve);
    user.drag({20, 100}, {140, 100}).click({80, 40});
    EXPECT_THAT(user.painted_points(), IsSupersetOf<Point>({{20, 100}, {47, 55}, {80, 40}, {113, 55}, {140, 100}}));

    // Between the controls at (60, 100) and (100, 100), the second one is taken.
    Put({});
    Choose(Op::Four_point_curve);
    user.drag({20, 100}, {140, 100}).drag({80, 60}, {100, 20}).click({0, 0}, R);
    // With the second control moved to (100, 20) this is a cubic Bézier curve. Half way along, x =
    // (20 + 3 * 60 + 3 * 100 + 140) / 8 = 80 and y = (100 + 3 * 100 + 3 * 20 + 100) / 8 = 70.
    EXPECT_THAT(user.painted_points(), IsSupersetOf<Point>({{20, 100}, {80, 70}, {110, 66}, {140, 100}}));
}

TEST_F(Tools, Shift_holds_a_line_to_its_angle_until_it_is_let_go)
{
    Choose(Op::Line);
    user.move_to({0, 0}).hold().hold_key(SDLK_LSHIFT).move_to({40, 3}).release();
    // Painted points come row by row, so the last one is in the lowest row: with Shift held the
    // line stays at y = 0 although the pointer is at y = 3.
    EXPECT_EQ(user.painted_points().back(), (Point{40, 0}));

    // Shift is still down from the line before. Letting it go with the pointer at rest must bring
    // the end of the line to the pointer.
    user.hold().move_to({90, 5}).release_key(SDLK_LSHIFT).release();
    EXPECT_EQ(user.painted_points().back(), (Point{90, 5}));
}

TEST_F(Tools, A_full_vertex_table_takes_no_more)
{
    Config.Vertices_per_polygon = 2;
    const std::pair<Op, Gesture> cases[]{{Op::Filled_polygon, Clicked_triangle},
                                         {Op::Contour_fill, {{L, {{1, 1}, {5, 1}, {5, 5}, {2, 5}}}}}};
    for (const auto& [tool, gesture] : cases) {
        Put({});
        Choose(tool);
        Make(gesture);
        // With room for two vertices, (1, 1) and (5, 1), the later points are dropped and the
        // figure is just the line between them.
        EXPECT_EQ(Corner(), "........ .#####.. ........ ........ ........ ........");
        Expect_at_rest(tool);
    }
}

TEST_F(Tools, A_figure_is_refused_when_there_is_no_memory_for_its_vertices)
{
    Config.Vertices_per_polygon = 16384;
    Choose(Op::Contour_fill);
    const int pages = Main_backups.page_count();
    // A copy of the layer, 320 * 240 = 76800 bytes, still fits under this limit, so it is the
    // table of 16384 vertices that is refused.
    Machine->largest_allocation = Main_image_size().area() + 1000;
    Make({{L, {{1, 1}, {5, 1}, {5, 5}}}});
    Machine->largest_allocation = SIZE_MAX;

    EXPECT_TRUE(user.flashed());
    // A refused figure must not leave behind an undo step that changes nothing.
    EXPECT_EQ(Main_backups.page_count(), pages);
    EXPECT_THAT(user.painted_points(), ElementsAre());
    Expect_at_rest(Op::Contour_fill);
}

TEST_F(Tools, Scrolling_wraps_round_and_takes_every_layer_with_the_right_button)
{
    Show_change([] {
        Current_layer().at(0, 0) = 1;
        ASSERT_TRUE(Add_layer(Main_backups, 1));
        Current_layer().at(5, 5) = 2;
    });
    Choose(Op::Scroll);

    // The new layer is the current one, so the left button moves its pixel from (5, 5) to (6, 5)
    // and leaves layer 0 alone.
    user.drag({10, 10}, {11, 10});
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{0, 0}, Point{6, 5}));

    // Moves both layers by (-2, -3). The pixel at (6, 5) goes to (4, 2), and the one at (0, 0)
    // leaves the 320 by 240 picture at the top left and comes back at (318, 237).
    user.drag({10, 10}, {8, 7}, R);
    Expect_at_rest(Op::Scroll);
    EXPECT_EQ(Main_page().layer(0).at(318, 237), 1);
    EXPECT_EQ(Main_page().layer(1).at(4, 2), 2);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{4, 2}, Point{318, 237}));

    user.press('u');
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{0, 0}, Point{6, 5}));
}

TEST_F(Tools, The_delay_spaces_the_airbrush_and_discontinuous_freehand)
{
    Airbrush_delay = 50;
    Choose(Op::Airbrush);
    // The press sprays at once. The move to (2, 1) comes before the delay is over, and wait(500)
    // is one delay of 50, so the next spray falls where the pointer then rests, at (3, 1).
    user.move_to({1, 1}).hold().move_to({2, 1}).move_to({3, 1}).wait(500).release();
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 1}, Point{3, 1}));

    // Resting for two delays paints nothing, and earns two stamps.
    Put({});
    Choose(Op::Discontinuous_freehand);
    // The press stamps (1, 1), and (2, 1) comes too early. The rest of two delays pays for (3, 1)
    // and (4, 1), and nothing is left for (5, 1).
    user.move_to({1, 1}).hold().move_to({2, 1}).wait(1000).move_to({3, 1}).move_to({4, 1}).move_to({5, 1}).release();
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 1}, Point{3, 1}, Point{4, 1}));
}

TEST_F(Tools, The_airbrush_sprays_at_every_press_however_long_the_machine_has_been_up)
{
    Airbrush_delay = 50;
    Choose(Op::Airbrush);
    // About 25 days, after which a time that is long past looks as if it were still to come; and the wrap of the clock.
    for (const Ticks uptime : {(Ticks{1} << 31) + 1000, ~Ticks{0} - 200}) {
        SCOPED_TRACE(uptime);
        Put({});
        // From 200 before the wrap, wait(500) carries the clock through zero in the middle of a
        // press. The click afterwards must spray without waiting for the delay.
        Machine->ticks = uptime;
        user.move_to({1, 1}).hold().move_to({2, 1}).wait(500).release().click({4, 1});
        EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 1}, Point{2, 1}, Point{4, 1}));
    }
}

TEST_F(Tools, A_colour_key_acts_in_the_middle_of_freehand_but_not_of_a_line)
{
    const Key_code previous_color = Locate_shortcut_slot(Shortcut_id::Previous_fore_color)[0];
    // The key takes the colour from 9 to 8 within the stroke, from x = 3 on. During the line below
    // it must do nothing, or that line would not be 8 throughout.
    user.move_to({0, 0}).hold().move_to({2, 0}).press(previous_color).move_to({4, 0}).release();
    Choose(Op::Line);
    user.move_to({0, 1}).hold().move_to({2, 1}).press(previous_color).move_to({4, 1}).release();
    EXPECT_EQ(Corner(), "###88... 88888... ........ ........ ........ ........");
}

TEST_F(Tools, The_status_bar_measures_a_drag)
{
    // From (20, 30) to (22, 28) the pointer goes 2 right and 2 up. The circle's radius is the
    // square root of 8, rounded to 3, and the rectangle counts both of its ends, so it is 3 by 3.
    const std::pair<Op, const char*> cases[]{
        {Op::Line, "X:+   2   Y:-   2"},
        {Op::Filled_polygon, "X:+   2   Y:-   2"},
        {Op::Empty_ellipse, "X:+   2   Y:-   2"},
        {Op::Empty_circle, "Radius:   3"},
        {Op::Empty_rectangle, "\x1D:   3   \x12:   3"},
        {Op::Scroll, "X:+   2   Y:-   2"},
    };
    for (const auto mode : {Coordinates_mode::Relative, Coordinates_mode::Absolute}) {
        Config.Coordinates = mode;
        for (const auto& [tool, text] : cases) {
            SCOPED_TRACE(text);
            Choose(tool);
            user.move_to({20, 30}).hold().move_to({22, 28});
            EXPECT_TRUE(user.sees(mode == Coordinates_mode::Relative ? text : "X:  22   Y:  28"));
            user.release();
            // Figures that wait for more points are ended here, at the same place, so that the
            // click does not alter the position expected below.
            if (Operation_stack_size > 0) user.click({22, 28}, R);
            EXPECT_EQ(user.status_text(), "X:  22   Y:  28");
        }
    }
}

TEST_F(Tools, A_right_click_picks_a_colour_instead_when_the_settings_say_so)
{
    Config.Right_click_colorpick = true;
    Put(Islands);
    for (const Tool_case& test : Tool_cases) {
        if (test.after.find('#') == Sketch::npos) continue;  // Scrolling and the gradients do not.
        SCOPED_TRACE(test.name);
        // Set back to the ink, or the 1 picked with the tool before would make the check below
        // pass by itself.
        Fore_color = Ink;
        Choose(test.tool);
        user.click({0, 1}, R);
        EXPECT_EQ(Fore_color, 1);
        EXPECT_EQ(Corner(), Islands);
        Expect_at_rest(test.tool);
    }
}

}  // namespace
