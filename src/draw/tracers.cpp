#include "draw/tracers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// A side of a polygon that is not horizontal, on its way down the rows.
struct Scan_edge {
    int top_line;
    int last_line;
    float x;          ///< The left end of the pixels that it crosses on the current row.
    float slope;      ///< From one row to the next.
    float run_width;  ///< How far those pixels reach to the right of `x`.

    float middle() const { return x + run_width / 2; }
    /// Tells apart two edges that leave one vertex.
    float heading() const { return x + (slope + run_width) / 2; }
};

Scan_edge Init_scan_edge(Point top, Point bottom)
{
    if (bottom.y < top.y) std::swap(top, bottom);

    constexpr double just_under_half = 0.4999999;
    const float slope = static_cast<float>(bottom.x - top.x) / static_cast<float>(bottom.y - top.y);
    const auto x = static_cast<float>(top.x + just_under_half);
    return {top.y, bottom.y - 1, slope < -1 ? x + slope + 1 : x, slope, std::max(std::abs(slope) - 1, 0.0F)};
}

/// The edges in the reverse of the order in which the scan meets them, so that the next one is at the back.
std::vector<Scan_edge> Pending_edges(std::span<const Point> vertices)
{
    std::vector<Scan_edge> edges;
    edges.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point previous = i > 0 ? vertices[i - 1] : vertices.back();
        if (vertices[i].y != previous.y) edges.push_back(Init_scan_edge(vertices[i], previous));
    }
    std::ranges::stable_sort(edges, std::greater{}, &Scan_edge::top_line);
    return edges;
}

void Insert_scan_edge(std::vector<Scan_edge>& active, const Scan_edge& edge)
{
    const auto lies_right = [&](const Scan_edge& other) { return other.heading() >= edge.heading(); };
    active.insert(std::ranges::find_if(active, lies_right), edge);
}

/// Takes the edges from `line` to the next row, keeping them in order from left to right.
void Step_scan_edges(std::vector<Scan_edge>& active, int line)
{
    std::erase_if(active, [line](const Scan_edge& edge) { return edge.last_line <= line; });
    for (std::size_t i = 0; i < active.size(); ++i) {
        active[i].x += active[i].slope;
        for (std::size_t j = i; j > 0 && active[j - 1].middle() > active[j].middle(); --j) {
            std::swap(active[j - 1], active[j]);
        }
    }
}

}  // namespace

void Fill_polygon_scanlines(std::span<const Point> vertices, Rect clip, const std::function<void(Row_span)>& fill)
{
    std::vector<Scan_edge> pending = Pending_edges(vertices);
    if (pending.empty()) return;
    std::vector<Scan_edge> active;
    active.reserve(pending.size());

    for (int line = pending.back().top_line; line <= clip.bottom() && !(pending.empty() && active.empty()); ++line) {
        for (; !pending.empty() && pending.back().top_line == line; pending.pop_back()) {
            Insert_scan_edge(active, pending.back());
        }
        for (std::size_t i = 1; line >= clip.y && i < active.size(); i += 2) {
            const auto left = static_cast<int>(active[i - 1].x);
            const auto right = static_cast<int>(active[i].x + active[i].run_width);
            fill({line, std::max(clip.x, left), std::min(clip.right(), right)});
        }
        Step_scan_edges(active, line);
    }
}

Rect Bounds_of(std::span<const Point> points)
{
    const auto by_x = std::ranges::minmax(points, {}, &Point::x);
    const auto by_y = std::ranges::minmax(points, {}, &Point::y);
    return Rect_between({by_x.min.x, by_y.min.y}, {by_x.max.x, by_y.max.y});
}
