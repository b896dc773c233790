#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"
#include "core/picture/block.h"
#include "screen/cursor.h"
#include "screen/window/controls.h"

#include <list>
#include <optional>
#include <string_view>

// The stack of modal windows. Only the top one is live. A window unit is `Menu_factor_X` by `Menu_factor_Y` screen
// pixels, and places in a window are counted in units from its top-left corner.

/// What a part of the screen showed.
struct Saved_screen {
    Rect area;  ///< In screen pixels, all of it on the screen.
    Image_buffer pixels;
};

/// Keeps what the screen holds of the area. Out of memory, it reports an error and keeps nothing.
Saved_screen Save_background(Rect screen_area);

/// Puts it back and marks it for update.
void Restore_saved_background(const Saved_screen& saved);

/// The part of a titled window that it is dragged by.
constexpr int Title_bar_height = 12;

struct Window_record {
    Point position;                 ///< In screen pixels; negative when the window is larger than the screen.
    Size size;                      ///< In window units.
    bool draggable = false;         ///< A titled window is, a popup is not.
    bool cursor_was_drawn = false;  ///< When the window opened, like the next one.
    Cursor_kind cursor_shape_before = Cursor_kind::Arrow;
    Saved_screen background;

    int nb_controls = 0;
    std::list<Window_button> buttons;  ///< Newest first, like the other kinds.
    std::list<Window_palette_grid> palette_grids;
    std::list<Window_scroller> scrollers;
    std::list<Window_hotspot> hotspots;
    std::list<Window_dropdown> dropdowns;
    std::list<Window_list> lists;

    /// The mouse button that the last control was used with; a shortcut counts as the left, with Shift as the right.
    /// For a scroller, a `Scroller_move`.
    int clicked_button = 0;

    /// What came with the last control: the colour of a grid, the position of a scroller, the element of a list,
    /// the choice of a dropdown (or `No_choice`).
    int result_value = 0;
    bool pointer_changed = false;  ///< The last poll moved the pointer, or changed the mouse buttons.
    bool dragging = false;         ///< A mouse button was held both before and after the last poll.

    std::optional<bool> answer;  ///< Set by `End_dialog`.

    Rect screen_area() const;
};

enum Scroller_move { Scroller_still, Scroller_stepped_back, Scroller_stepped_on, Scroller_dragged };

extern std::list<Window_record> Window_stack;  ///< The top window is the last.

inline int Windows_open()
{
    return static_cast<int>(Window_stack.size());
}

inline Window_record& Top_window()
{
    return Window_stack.back();
}

/// While a window is open the menu counts as hidden, though its pixels stay. These tell how it really lies.
extern bool Menu_is_visible_before_window;
extern int Menu_Y_before_window;

/// Opens a window in the middle of the screen, and leaves the mouse cursor erased. The first one stops colour cycling.
void Open_titled_window(Size size, std::string_view title);

/// Opens a blank window at a place in screen pixels, or as near to it as keeps the window on the screen.
/// Leaves the mouse cursor erased.
void Open_popup_window(Point position, Size size);

/// Closes a window of either kind, uses up the key and the click that closed it, and leaves the mouse cursor erased.
/// After the last one, the picture and the menu are drawn afresh.
void Close_top_window();
void Close_all_windows();

/// Moves the top window to a place in screen pixels at which as much of it shows. The mouse cursor is erased.
void Move_top_window(Point position);

/// From units of the top window to screen pixels.
Point Window_to_screen(Point point);
Rect Window_to_screen(Rect area);

/// The pointer in units of the top window.
Point Mouse_in_window();
bool Window_mouse_in_rect(Rect area);

/// Marks a part of the top window, or all of it, for update.
void Update_window_area(Rect area);
void Update_window();

/// Changes what the top window hides at a place in screen pixels, counted from its corner.
void Put_pixel_in_saved_background(Point at, Color color);

/// Passes what every window hides of those screen rows through the table.
void Recolor_saved_backgrounds(const Color_table& table, int first_row, int last_row);
