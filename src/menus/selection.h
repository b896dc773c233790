#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>

/// A run of colours or cells, both ends included, that was dragged out in either direction.
struct Selection {
    int anchor = 0;    ///< Where the drag began.
    int end = anchor;  ///< Where it has got to.

    constexpr int first() const { return std::min(anchor, end); }
    constexpr int last() const { return std::max(anchor, end); }
    constexpr int size() const { return last() - first() + 1; }
    constexpr bool is_single() const { return anchor == end; }
    constexpr bool contains(int index) const { return index >= first() && index <= last(); }

    /// As long a run from `start` on, cut where a table of `count` elements ends.
    constexpr Selection moved_to(int start, int count) const { return {start, std::min(start + size(), count) - 1}; }

    friend constexpr bool operator==(Selection, Selection) = default;
};

/// The elements of a table that are selected.
constexpr auto Selected(auto& table, Selection selection)
{
    return std::span(table).subspan(selection.first(), selection.size());
}

/// Moves a block so that it starts at `target`, where it must fit. It changes places with what lies there;
/// when the two places overlap, whatever is in its way goes round to the room that it leaves.
void Move_selected(auto& table, Selection block, int target)
{
    const auto from = table.begin() + block.first();
    const auto to = table.begin() + target;
    const int count = block.size();
    if (std::abs(target - block.first()) >= count) {
        std::swap_ranges(from, from + count, to);
    } else if (to < from) {
        std::rotate(to, from, from + count);
    } else {
        std::rotate(from, from + count, to + count);
    }
}
