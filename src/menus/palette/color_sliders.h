#pragma once

#include "menus/palette/palette_operations.h"
#include "screen/window/controls.h"

#include <functional>

/// Whether the sliders are red, green and blue, or else hue, saturation and lightness.
extern bool Palette_view_is_RGB;

/// The palette editor's three sliders. For one colour they stand for its values, and for a range for offsets.
class Color_sliders {
public:
    /// Adds them to the top window. `on_move` is called when the user has moved one.
    void add(const std::function<void()>& on_move);

    /// Sets and labels them afresh, for the view and for a selection.
    void reset(const Palette& palette, Selection colors);

    /// Moves each of them up by that many positions, as far as it can go.
    void raise(int positions);

    /// Brings the selected colours into line with the sliders, and prints the values.
    /// Offsets count from `base`, which holds a range as it was at the last `reset`.
    void apply(Palette& palette, const Palette& base);

private:
    Channels levels() const;
    void print_values(Channels values) const;

    std::array<Window_scroller*, 3> sliders_{};
    Selection colors_;
    Channels applied_levels_{};  ///< A component whose slider has not moved since is left exactly as it is.
};
