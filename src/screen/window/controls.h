#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"
#include "core/input/keys.h"
#include "core/input/menu_button_id.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The controls of a window. Each `Window_add_` function adds one to the top window, gives it the next number and draws
// it; the reference that it returns is good until the window closes. Places and sizes are in window units.

struct Window_control {
    int number = 0;  ///< From 1, in the order of creation, over all kinds of control.
    Rect area;
    std::function<void()> action;  ///< What a dialog loop does each time the control reports; may be empty.
};

// Buttons.

struct Window_button : Window_control {
    Key_code shortcut = 0;
    bool clickable = true;
    bool repeatable = false;  ///< Reports again and again while it is held.
};

/// `underlined` is the place of a letter in the label, from 1; 0 for none. A button that is not clickable is greyed.
Window_button& Window_add_button(Rect area, std::string_view label, int underlined = 0, Key_code shortcut = 0,
                                 bool clickable = true);
Window_button& Window_add_repeat_button(Rect area, std::string_view label, int underlined = 0, Key_code shortcut = 0,
                                        bool clickable = true);

/// Where a label of a button starts.
Point Button_label_origin(Rect area, std::string_view label);

/// The face of a button, without a control.
void Window_draw_button(Rect area, std::string_view label, int underlined = 0, bool clickable = true);
void Window_draw_button_up(Rect area);
void Window_draw_button_down(Rect area);

// Hotspots and input fields.

/// An invisible rectangle that reports at every poll while it is pressed.
struct Window_hotspot : Window_control {};

Window_hotspot& Window_add_hotspot(Rect area);

/// A hotspot in a sunken frame, with room for that many characters.
Window_hotspot& Window_add_input_field(Point at, int length);
void Window_draw_input_frame(Point at, int length);

/// Where the text of an input field starts, and how many characters it shows.
Point Input_field_origin(const Window_hotspot& field);
int Input_field_length(const Window_hotspot& field);

void Window_print_input_field(const Window_hotspot& field, std::string_view text);

// Palette grids.

/// The 256 colours in columns of 16, with room for a mark left of each. Reports at every poll while it is pressed.
struct Window_palette_grid : Window_control {};

Window_palette_grid& Window_add_palette_grid(Point at);
void Window_draw_palette_grid(Point at);

/// The square that shows a colour in the grid whose corner is `grid`.
Rect Palette_grid_cell(Point grid, Color color);
/// The colour that a press at that point stands for; nothing on the frame or outside it.
std::optional<Color> Palette_grid_color_at(const Window_palette_grid& grid, Point point);

/// Brackets a range of colours in the newest grid of the top window, and clears its other marks.
void Window_mark_palette_range(Color first, Color last);
void Window_clear_palette_marks();

/// Paints the strip beside a colour of the newest grid of the top window.
void Paint_color_tag_cell(Color color, Color paint);

// Scrollers.

struct Window_scroller : Window_control {
    static constexpr int Breadth = 11;  ///< Also the side of the arrow at either end.
    static constexpr int Track_start = Breadth + 1;

    bool is_horizontal = false;
    int nb_elements = 0;
    int nb_visibles = 0;
    int position = 0;  ///< The first visible element.

    int length() const { return is_horizontal ? area.width : area.height; }
    int last_position() const { return std::max(0, nb_elements - nb_visibles); }

    /// The length of the cursor that slides in the track.
    int cursor_length() const;
    int track_length() const { return length() - 2 * Track_start; }

    /// A part of the scroller, measured along its axis.
    Rect stretch(int start, int extent) const;
    Rect first_arrow() const { return stretch(0, Breadth); }
    Rect track() const { return stretch(Track_start, track_length()); }
    Rect second_arrow() const { return stretch(length() - Breadth, Breadth); }
};

/// `length` is above 25. A position out of range is brought into it.
Window_scroller& Window_add_horizontal_scroller(Point at, int length, int nb_elements, int nb_visibles, int position);
Window_scroller& Window_add_vertical_scroller(Point at, int length, int nb_elements, int nb_visibles, int position);

void Window_draw_scroller_frame(const Window_scroller& scroller);
void Window_draw_scroller_cursor(const Window_scroller& scroller);

/// Moves the cursor as near to that position as the range allows, and draws it.
void Window_move_scroller(Window_scroller& scroller, int position);

// Dropdowns.

constexpr int No_choice = -1;

struct Dropdown_choice {
    int number = 0;  ///< What choosing it reports.
    std::string label;
};

/// A choice for each label, numbered from 0.
std::vector<Dropdown_choice> Numbered_choices(const auto& labels)
{
    std::vector<Dropdown_choice> choices;
    for (const auto& label : labels) choices.push_back({static_cast<int>(choices.size()), label});
    return choices;
}

struct Dropdown_style {
    int popup_width = 0;          ///< 0 for the width of the button.
    bool display_choice = false;  ///< The chosen label replaces that of the button.
    bool has_arrow = false;
    bool opens_upward = false;
    int button_mask = Left_button | Right_button;  ///< To the other mouse button it is a plain button.
};

struct Window_dropdown : Window_control {
    Dropdown_style style;
    std::vector<Dropdown_choice> choices;  ///< May be changed at any time.
};

Window_dropdown& Window_add_dropdown(Rect area, std::string_view label, Dropdown_style style,
                                     std::vector<Dropdown_choice> choices = {});

/// Replaces the text on the dropdown's button.
void Window_print_dropdown_label(const Window_dropdown& dropdown, std::string_view label);

// Lists.

constexpr int Wheel_step = 3;  ///< The lines that one notch of the mouse wheel scrolls.

/// Paints one element as a line of text height, and marks it for update.
using List_line_painter = std::function<void(Point at, int index, bool highlighted)>;

/// Lines in a hotspot, moved by a scroller. The list reports a new selection, its hotspot a double click.
struct Window_list : Window_control {
    Window_hotspot* entry_zone = nullptr;
    Window_scroller* scroller = nullptr;  ///< Holds the number of elements and the number of lines.
    List_line_painter draw_line;
    const Color* filler_color = nullptr;  ///< The interface colour of the lines that have no element.
    int first_visible = 0;
    int cursor_line = 0;  ///< The selected element, counted from `first_visible`; it may be out of sight.

    int selection() const { return first_visible + cursor_line; }
    /// How many lines show an element.
    int filled_lines() const { return std::clamp(scroller->nb_elements - first_visible, 0, scroller->nb_visibles); }
};

/// Draws nothing. `filler_color` is one of the `MC_` colours, and is followed when that changes.
Window_list& Window_add_list(Window_hotspot& entry_zone, Window_scroller& scroller, List_line_painter draw_line,
                             const Color& filler_color);

void Window_redraw_list(const Window_list& list);
/// Draws nothing for a line that is out of sight or has no element.
void Window_redraw_list_line(const Window_list& list, int line);

/// Selects an element, scrolls no further than it takes to show it, and draws the list and its scroller.
/// Also the call to make after a change of the scroller's `nb_elements`.
void Window_select_in_list(Window_list& list, int index);
