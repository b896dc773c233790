/*
 * Checks the tracers, fills and distortion as plain functions that pass points or row spans to a
 * callback or work on blocks of memory, with no running program behind them. Results are compared
 * either with literal tables or with a slower independent method: the equation of the ellipse, a
 * recursive fill, a naive distortion. Where order and repeats matter the points go into a list,
 * and where only coverage matters they go into a drawing of characters. The random tests seed
 * their generator with 1, so a failing round comes back on the next run.
 */
#include "draw/distortion.h"
#include "draw/fills.h"
#include "draw/tracers.h"
#include "support/naive_distortion.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using Points = std::vector<Point>;

// The callback holds a reference, so the vector must outlive it. It keeps order and repeats, which
// a sketch would hide.
auto Into(Points& points)
{
    return [&points](Point point) { points.push_back(point); };
}

/// A drawing of '#' on '.', one string for each row.
struct Sketch {
    explicit Sketch(Size size) : rows(size.height, std::string(size.width, '.')) {}

    // The checked access throws for a point outside the sketch, and a negative coordinate turns
    // into a huge index and throws too, so a stray point fails the test.
    void operator()(Point point) { rows.at(point.y).at(point.x) = '#'; }
    // Both ends belong to the span; a span whose right end lies before its left draws nothing.
    void operator()(Row_span row)
    {
        for (int x = row.left; x <= row.right; ++x) (*this)(Point{x, row.y});
    }

    std::vector<std::string> rows;
};

// The start is left out, so equal ends give no point at all. On the way to (5, 2) the exact
// heights are 0.4, 0.8, 1.2, 1.6 and 2, which round to 0, 1, 1, 2 and 2.
TEST(Line_tracer, Plots_every_point_but_the_first_in_order)
{
    const struct {
        Point from, to;
        Points expected;
    } cases[] = {
        {{0, 0}, {5, 2}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{0, 0}, {2, 5}, {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {{0, 0}, {-4, 1}, {{-1, 0}, {-2, 1}, {-3, 1}, {-4, 1}}},
        {{3, 3}, {1, 1}, {{2, 2}, {1, 1}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const auto& c : cases) {
        Points points;
        Trace_line(c.from, c.to, Into(points));
        EXPECT_EQ(points, c.expected);
    }
}

TEST(Line_tracer, Stays_straight_across_the_largest_picture)
{
    Points points;
    Trace_line({0, 0}, {32766, 32764}, Into(points));
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(points.size(), 32766U);
    // Index 16382 holds x = 16383 because the start is missing. That is half of the way, where y
    // is exactly 32764 / 2 = 16382.
    EXPECT_EQ(points[16382], (Point{16383, 16382}));
    EXPECT_EQ(points.back(), (Point{32766, 32764}));
}

TEST(Curve_tracer, Runs_unbroken_through_its_ends_and_its_middle)
{
    Points points;
    Trace_curve({{{0, 0}, {0, 80}, {80, 80}, {80, 0}}}, Into(points));
    EXPECT_EQ(points.front(), (Point{0, 0}));
    // The middle of a cubic curve weighs its four points 1, 3, 3, 1 over 8: x = (3 * 80 + 80) / 8
    // = 40 and y = (3 * 80 + 3 * 80) / 8 = 60.
    EXPECT_THAT(points, testing::Contains(Point{40, 60}));
    EXPECT_EQ(points.back(), (Point{80, 0}));
    for (std::size_t i = 1; i < points.size(); ++i) {
        // 1 is a step to the side and 2 a diagonal one. A gap gives more, and a point plotted
        // twice in a row gives 0.
        EXPECT_THAT(Squared_length(points[i] - points[i - 1]), testing::AnyOf(1, 2));
    }
}

TEST(Circle_tracer, Plots_mirrored_points_and_then_the_tips)
{
    const std::pair<Point, Points> cases[] = {
        {{12, 11},
         {{9, 8},
          {11, 8},
          {11, 12},
          {9, 12},
          {8, 9},
          {12, 9},
          {12, 11},
          {8, 11},
          {10, 8},
          {8, 10},
          {12, 10},
          {10, 12}}},
        {{12, 10}, {{9, 9}, {11, 9}, {11, 11}, {9, 11}, {10, 8}, {8, 10}, {12, 10}, {10, 12}}},
        {{10, 10}, Points(4, {10, 10})},
    };
    for (const auto& [rim, expected] : cases) {
        Points points;
        Trace_circle_outline(Circle_through({10, 10}, rim), Into(points));
        // The rim point sets the squared radius: (12, 11) gives 5, which takes in the offset (2,
        // 1), while (12, 10) gives 4, which does not. With no radius the four tips coincide and
        // the centre comes four times.
        EXPECT_EQ(points, expected);
    }
}

TEST(Ellipse_tracer, Outlines_and_fills_what_the_equation_covers)
{
    for (const int rx : {0, 1, 2, 5, 17}) {
        for (const int ry : {0, 1, 3, 12}) {
            // The half axes are one more than the radii, so the equation alone would also accept
            // the point (rx + 1, 0); the two bounds shut it out. For radii 5 and 3, row 3 reaches
            // x = 3, as 9 * 16 + 9 * 36 = 468 is within 576, but x = 4 gives 580.
            const auto inside = [&](int x, int y) {
                const int a = rx + 1;
                const int b = ry + 1;
                return std::abs(x) <= rx && std::abs(y) <= ry && x * x * b * b + y * y * a * a <= a * a * b * b;
            };
            const Ellipse ellipse = Ellipse_to_corner({rx, ry}, {0, 0});
            const Sketch blank(ellipse.bounds().size());
            Sketch area = blank, edge = blank, filled = blank, outlined = blank;
            for (int y = -ry; y <= ry; ++y) {
                for (int x = -rx; x <= rx; ++x) {
                    if (!inside(x, y)) continue;
                    area(Point{rx + x, ry + y});
                    // By symmetry the outward neighbours are enough. Diagonal neighbours do not
                    // count, so the edge may be joined by corners only.
                    if (!inside(std::abs(x) + 1, y) || !inside(x, std::abs(y) + 1)) edge(Point{rx + x, ry + y});
                }
            }

            // The clip reaches past the largest ellipse, 35 by 25, on every side and cuts nothing.
            Trace_round_rows(ellipse, {-5, -5, 100, 100}, filled);
            Trace_ellipse_outline(ellipse, outlined);
            EXPECT_EQ(filled.rows, area.rows) << rx << " by " << ry;
            EXPECT_EQ(outlined.rows, edge.rows) << rx << " by " << ry;
        }
    }
}

// A polygon from y = 0 to 4 fills rows 0 to 3 only, and one that lies in a single row fills
// nothing.
TEST(Polygon_scan, Fills_by_the_even_odd_rule_inside_the_clip)
{
    const Rect all{0, 0, 7, 5};
    const struct {
        Points vertices;
        Rect clip;
        std::vector<std::string> expected;
    } cases[] = {
        {{{0, 0}, {4, 0}, {0, 4}}, all, {"#####..", "####...", "###....", "##.....", "......."}},
        {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, all, {"#...#..", "##.##..", "#####..", "##.##..", "......."}},
        {{{0, 0}, {4, 0}, {0, 4}, {4, 4}}, all, {"#####..", ".###...", "..#....", ".###...", "......."}},
        {{{0, 0}, {6, 2}, {0, 4}}, all, {"###....", "######.", "#######", "####...", "......."}},
        {{{-9, -9}, {20, -9}, {20, 20}, {-9, 20}},
         {2, 1, 3, 2},
         {".......", "..###..", "..###..", ".......", "......."}},
        {{{0, 2}, {3, 2}, {6, 2}}, all, std::vector<std::string>(5, ".......")},
    };
    for (const auto& c : cases) {
        // The sketch has the full size even when the clip is smaller, so that marks outside the
        // clip show up.
        Sketch sketch(all.size());
        // The wrapper makes a copied callback still draw on this sketch.
        Fill_polygon_scanlines(c.vertices, c.clip, std::ref(sketch));
        EXPECT_EQ(sketch.rows, c.expected);
    }
}

// The directions are 22.5 degrees apart: (10, 3) lies at about 17 degrees and leaves the
// horizontal, (10, -1) at about 6 degrees does not. The results are not mirror images, as (4, 10)
// gives (5, 11) but (4, -10) gives (4, -9), so each quadrant has its own cases.
TEST(Line_snapping, Takes_the_nearest_of_sixteen_directions)
{
    const std::pair<Point, Point> cases[] = {
        {{1, 9}, {0, 9}},      {{4, 10}, {5, 11}},    {{10, 8}, {9, 9}},     {{10, 3}, {11, 5}},   {{10, -1}, {10, 0}},
        {{10, -4}, {11, -5}},  {{10, -8}, {9, -9}},   {{4, -10}, {4, -9}},   {{1, -9}, {0, -9}},   {{-1, -9}, {0, -9}},
        {{-4, -10}, {-4, -9}}, {{-8, -10}, {-9, -9}}, {{-10, -4}, {-9, -4}}, {{-10, 1}, {-10, 0}}, {{-10, 4}, {-9, 4}},
        {{-8, 10}, {-9, 9}},   {{-4, 10}, {-5, 11}},  {{0, 7}, {0, 7}},
    };
    const Point start{50, 30};
    for (const auto& [offset, snapped] : cases) EXPECT_EQ(Snap_line_angle(start, start + offset) - start, snapped);
}

// The bounds are tested before the mark is read, and the mark is set before the recursion, which
// would otherwise never end. The depth is limited by the number of cells, at most 24 * 24 here.
void Fill_naively(Block_view marks, Point point, Points& reached)
{
    if (!marks.bounds().contains(point) || marks.at(point.x, point.y) != Fill_candidate) return;
    marks.at(point.x, point.y) = Fill_reached;
    reached.push_back(point);
    for (const Point side : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) Fill_naively(marks, point + side, reached);
}

TEST(Seed_fill, Agrees_with_a_naive_fill_on_random_grids)
{
    std::mt19937 generator(1);
    const auto below = [&](int bound) { return static_cast<int>(generator() % bound); };

    for (int round = 0; round < 300; ++round) {
        Image_buffer marks(Size{1 + below(24), 1 + below(24)});
        const int density = 45 + below(50);
        for (Color& mark : marks.pixels) mark = below(100) < density ? Fill_candidate : Fill_barrier;
        const Point seed{below(marks.width), below(marks.height)};
        // The seed is made fillable whatever was drawn for it, so the region has at least one
        // point and its bounds exist.
        marks.at(seed.x, seed.y) = Fill_candidate;

        // Copied before the tested fill, which writes into its own marks.
        Image_buffer expected = marks;
        Points reached;
        Fill_naively(expected.view(), seed, reached);

        ASSERT_EQ(Seed_fill_marked_region(marks.view(), seed), Bounds_of(reached)) << "round " << round;
        ASSERT_EQ(marks.pixels, expected.pixels) << "round " << round;
    }
}

TEST(Distortion, Agrees_with_a_naive_one_on_random_quadrilaterals)
{
    std::mt19937 generator(1);
    const auto below = [&](int bound) { return static_cast<int>(generator() % bound); };

    for (int round = 0; round < 100; ++round) {
        Image_buffer source(Size{1 + below(40), 1 + below(40)});
        for (Color& pixel : source.pixels) pixel = static_cast<Color>(below(4));
        // Only a large one is quartered so often that its corners get rounded.
        const int side = round < 2 ? 400 : 40;
        Quad q;
        // For a side of 40 the corners range from -10 to 49, so quadrilaterals hang over the edge
        // of the target, and since each corner is drawn alone they may also cross themselves.
        for (Point& corner : q) corner = {below(side * 3 / 2) - side / 4, below(side * 3 / 2) - side / 4};

        Image_buffer actual(Size{side, side});
        // Both targets start out equal, so the comparison also catches pixels written outside the
        // quadrilateral.
        Image_buffer expected = actual;
        Map_brush_into_quad(source.view(), 0, q, actual.view());
        Distort_naively(source.view(), 0, q, expected.view());
        ASSERT_TRUE(actual == expected) << "round " << round;
    }
}

}  // namespace
