#pragma once

#include "core/geometry.h"

#include <array>

// Which part of the picture the area above the menu shows. With the magnifier on, the main view lies to the left of
// a separator and the magnified view to its right. Everything is in picture pixels unless it says otherwise.
// Nothing here draws: see "screen/picture_area.h".

inline constexpr std::array ZOOM_FACTOR{2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32};

constexpr int Default_magnifier_factor = 4;
constexpr float Default_separator_proportion = 0.3F;
constexpr int Separator_width = 6;  ///< In menu units.

extern int Main_offset_X, Main_offset_Y;  ///< The point at the top left of the main view.

extern bool Main_magnifier_mode;
extern int Main_magnifier_factor;                             ///< One of `ZOOM_FACTOR`.
extern int Main_magnifier_offset_X, Main_magnifier_offset_Y;  ///< The point at the magnified view's top left.
extern int Main_magnifier_width, Main_magnifier_height;       ///< The menu may cut the last row.

/// Where the user wants the split, as a share of the screen's width.
extern float Main_separator_proportion;
extern int Main_separator_position;  ///< The screen column at which the separator begins.
extern int Main_X_zoom;              ///< The screen column at which the magnified view begins.

/// The part of the picture that the main view shows, bounds included. Tools paint only inside it.
extern int Limit_left, Limit_top, Limit_right, Limit_bottom;

/// The main view's last column and row, whether the picture reaches them or not.
extern int Limit_visible_right, Limit_visible_bottom;

/// The same for the magnified view, while it is on.
extern int Limit_left_zoom, Limit_top_zoom, Limit_right_zoom, Limit_bottom_zoom;
extern int Limit_visible_right_zoom, Limit_visible_bottom_zoom;

/// The point under the pointer as the tools see it: snapped to the grid and held to the axis.
extern int Paintbrush_X, Paintbrush_Y;

/// Shift holds the paintbrush to the axis along which it first moves. Releasing Shift sets it free.
enum class Axis_lock { Free, Undecided, Horizontal, Vertical };
extern Axis_lock Snap_axis;

inline Point Main_offset()
{
    return {Main_offset_X, Main_offset_Y};
}

inline Point Magnifier_offset()
{
    return {Main_magnifier_offset_X, Main_magnifier_offset_Y};
}

inline Point Paintbrush_position()
{
    return {Paintbrush_X, Paintbrush_Y};
}

inline Rect View_limits()
{
    return {Limit_left, Limit_top, Limit_right - Limit_left + 1, Limit_bottom - Limit_top + 1};
}

/// All that the main view covers, beyond the picture too.
inline Rect Visible_limits()
{
    return Rect_between({Limit_left, Limit_top}, {Limit_visible_right, Limit_visible_bottom});
}

inline bool Is_inside_limits(int x, int y)
{
    return x >= Limit_left && x <= Limit_right && y >= Limit_top && y <= Limit_bottom;
}

/// The two views in screen pixels. The magnified one is empty while the magnifier is off.
Rect Main_view_area();
Rect Magnified_view_area();

/// Whether a screen column belongs to the separator, or to the magnified view.
bool Is_over_separator(int x);
bool Is_over_magnifier(int x);

/// The screen rectangle at which the magnified view shows, or would show, a rectangle of the picture.
Rect Magnified(Rect area);

/// The point of the picture that either view shows at a screen pixel.
Point Picture_point_at(Point screen_point);

/// Places the separator for the proportion and the factor.
void Compute_separator_position();

/// Places the separator, sizes the magnified view, and keeps it inside the picture.
void Compute_magnifier_size();

/// The nearest offset that keeps the magnified view inside the picture; the same offset while the magnifier is off.
[[nodiscard]] Point Clamp_magnifier_offsets(Point offset);

/// Moves the magnified view as near to that offset as the picture allows.
void Move_magnifier_to(Point offset);

/// Sets the limits. To be called after any change of the offsets, the magnifier, the menu or the picture's size.
void Compute_view_limits();

/// Scrolls the main view so that the magnified area is in its middle.
void Center_view_on_magnifier();

/// Scrolls the main view so that `point` is under the pointer, as far as the magnified area stays in sight.
void Keep_magnifier_in_view(Point point);

/// Takes an index into `ZOOM_FACTOR`. The zoom centres on the magnified area, or if asked on the point under the
/// pointer. The caller redraws.
void Set_magnifier_factor(int index, bool keep_pointed);

/// To be called after every move of the pointer or of a view.
void Update_paintbrush_position();

/// Brings both the limits and the paintbrush position up to date.
void Follow_view_change();

/// Lays out the views again for a new screen size. The spare picture's view starts afresh.
void Fit_views_to_screen();

/// Scrolls both pictures' views up until the picture reaches the bottom of the screen, if it can.
void Scroll_views_to_fill_screen();

/// For `Picture_resized_hook`: scrolls to the top-left corner and switches the magnifier off.
void Reset_view();

/// Gives the spare picture the main one's view, when the two have the same size.
void Copy_view_settings_to_spare();

/// Scrolls the spare picture's view to its top-left corner and switches its magnifier off.
void Reset_spare_view();

/// Follows `Swap_main_and_spare`: each picture takes its view along. The caller redraws.
void Swap_views();
