/*
 * Creates, draws and measures the controls of the top window. A new control goes to the front of
 * that window's list for its kind and takes its number from a counter that all kinds share.
 * Palette marks and tags go to the grid at the front, so a grid must have been added before them.
 * A list only points at its hotspot and scroller; selecting an element moves the scroller first,
 * and the position it settles on decides which lines are shown.
 */
#include "screen/window/controls.h"

#include "core/text.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

#include <algorithm>
#include <utility>

namespace {

// The width is a margin of 3 on both sides and 16 columns of 10, less the gap of 2 after the last;
// the height is 16 cells of 5 and the same margins. A column's 10 units are 3 for the mark, 5 for
// the cell and 2 for the gap.
constexpr Size Palette_grid_size{164, 86};
constexpr int Grid_column_length = 16;  ///< In colours.
constexpr int Grid_column_width = 10;
constexpr int Grid_cell_side = 5;
constexpr int Grid_mark_width = 3;

template <typename Control>
Control& Add_control(std::list<Control>& controls, Rect area)
{
    // A linked list never moves its elements, so references handed out earlier stay good as
    // controls are added.
    Control& control = controls.emplace_front();
    control.number = ++Top_window().nb_controls;
    control.area = area;
    return control;
}

/// The line round whatever can be clicked.
void Draw_outline(Rect area)
{
    Window_draw_bevel_frame(Around(area), {MC_Black, MC_Black, MC_Dark, MC_Dark, MC_Dark});
}

// The 3 extra units are 2 before the text and 1 after it.
Rect Input_field_area(Point at, int length)
{
    return Rect_at(at, {Glyph_side * length + 3, 11});
}

/// The corner of the room for a mark, left of a colour of the newest grid.
Point Palette_mark_origin(int color)
{
    const Point grid = Top_window().palette_grids.front().area.origin();
    return Palette_grid_cell(grid, static_cast<Color>(color)).origin() - Point{Grid_mark_width, 0};
}

Window_scroller& Add_scroller(Rect area, bool is_horizontal, int nb_elements, int nb_visibles, int position)
{
    Window_scroller& scroller = Add_control(Top_window().scrollers, area);
    scroller.is_horizontal = is_horizontal;
    scroller.nb_elements = nb_elements;
    scroller.nb_visibles = nb_visibles;
    // The counts must be set before this, since `last_position` is worked out from them.
    scroller.position = std::clamp(position, 0, scroller.last_position());
    Window_draw_scroller_frame(scroller);
    return scroller;
}

Point Dropdown_label_origin(Rect area)
{
    return {area.x + 2, area.y + (area.height - 7) / 2};
}

}  // namespace

Window_button& Window_add_button(Rect area, std::string_view label, int underlined, Key_code shortcut, bool clickable)
{
    Window_button& button = Add_control(Top_window().buttons, area);
    button.shortcut = shortcut;
    button.clickable = clickable;
    Window_draw_button(area, label, underlined, clickable);
    return button;
}

Window_button& Window_add_repeat_button(Rect area, std::string_view label, int underlined, Key_code shortcut,
                                        bool clickable)
{
    Window_button& button = Window_add_button(area, label, underlined, shortcut, clickable);
    button.repeatable = true;
    return button;
}

// An odd spare unit goes to the left: with 5 to spare, the label starts 3 units in and leaves 2 on
// the right.
Point Button_label_origin(Rect area, std::string_view label)
{
    // The shifts round down for a label that is wider than its button, too.
    return area.origin() + Point{(area.width - Text_width(label) + 1) >> 1, (area.height - 7) >> 1};
}

void Window_draw_button(Rect area, std::string_view label, int underlined, bool clickable)
{
    Window_draw_raised_frame(area);
    if (clickable) {
        Draw_outline(area);
    } else {
        // Painting the surround in the background colour also removes the outline of a button that
        // was clickable before.
        Window_draw_mono_frame(Around(area), MC_Light);
    }

    const Point at = Button_label_origin(area, label);
    Window_print(at, label, clickable ? MC_Black : MC_Dark, MC_Light);
    if (underlined != 0) {
        // The line lies just below the glyphs, so printing the label does not cover it. The third
        // letter, for example, is two glyphs in from the start.
        Window_fill_rectangle({at.x + Glyph_side * (underlined - 1), at.y + Glyph_side, Glyph_side, 1}, MC_Dark);
    }
}

void Window_draw_button_up(Rect area)
{
    Window_draw_raised_frame(area);
}

void Window_draw_button_down(Rect area)
{
    Window_draw_bevel_frame(area, {MC_Dark, MC_Black, MC_Dark, MC_Dark, MC_Black});
}

Window_hotspot& Window_add_hotspot(Rect area)
{
    return Add_control(Top_window().hotspots, area);
}

Window_hotspot& Window_add_input_field(Point at, int length)
{
    Window_draw_input_frame(at, length);
    return Window_add_hotspot(Input_field_area(at, length));
}

void Window_draw_input_frame(Point at, int length)
{
    Window_draw_sunken_frame(Input_field_area(at, length));
}

Point Input_field_origin(const Window_hotspot& field)
{
    return field.area.origin() + Point{2, 2};
}

// The division drops the 3 units that the frame adds, which gives back the length that the field
// was made with.
int Input_field_length(const Window_hotspot& field)
{
    return field.area.width / Glyph_side;
}

void Window_print_input_field(const Window_hotspot& field, std::string_view text)
{
    Window_print(Input_field_origin(field), Truncated(text, Input_field_length(field)));
}

Window_palette_grid& Window_add_palette_grid(Point at)
{
    Window_draw_palette_grid(at);
    return Add_control(Top_window().palette_grids, Rect_at(at, Palette_grid_size));
}

void Window_draw_palette_grid(Point at)
{
    for (const Color color : Identity_table()) Window_fill_rectangle(Palette_grid_cell(at, color), color);
    Window_draw_double_frame(Rect_at(at, Palette_grid_size));
}

// Colours run down each column before going on to the next. Colour 37 is in column 2, row 5, so
// its cell is 26 to the right of the grid's corner and 28 below it.
Rect Palette_grid_cell(Point grid, Color color)
{
    return {grid.x + 6 + Grid_column_width * (color / Grid_column_length),
            grid.y + 3 + Grid_cell_side * (color % Grid_column_length), Grid_cell_side, Grid_cell_side};
}

std::optional<Color> Palette_grid_color_at(const Window_palette_grid& grid, Point point)
{
    const Point offset = point - grid.area.origin();
    if (!Rect_between({5, 3}, {160, 82}).contains(offset)) return std::nullopt;
    // Subtracting 2 rather than 6 lets a press on the mark left of a cell count for that cell.
    // Offsets 12 to 21 give column 1, whose cell covers 16 to 20. The bounds above keep both
    // column and row within 0 to 15.
    const int column = (offset.x - 2) / Grid_column_width;
    const int row = (offset.y - 3) / Grid_cell_side;
    return static_cast<Color>(column * Grid_column_length + row);
}

// Expects `first` not to be above `last`. Each end gets an arrowhead pointing at its colour, and
// the colours between them get a bar: for 4 to 7, the bar runs beside 5 and 6.
void Window_mark_palette_range(Color first, Color last)
{
    const auto ink = [](int color, Rect part) {
        Window_fill_rectangle(Rect_at(Palette_mark_origin(color) + part.origin(), part.size()), MC_Black);
    };
    Window_clear_palette_marks();
    for (const Color end : {first, last}) {
        ink(end, {0, 0, 1, 5});
        ink(end, {1, 1, 1, 3});
        ink(end, {2, 2, 1, 1});
    }
    if (first == last) return;

    // Squares off the lower corner of the first arrowhead, and below the upper corner of the last,
    // so that both join the bar without a notch.
    ink(first, {1, 4, 1, 1});
    for (int color = first + 1; color < last; ++color) ink(color, {0, 0, 2, 5});
    ink(last, {1, 0, 1, 1});
}

// Wipes the whole mark strip of each column, and with it whatever `Paint_color_tag_cell` has put
// there. Tags therefore have to be painted again after a range is marked.
void Window_clear_palette_marks()
{
    constexpr Size column{Grid_mark_width, Grid_cell_side * Grid_column_length};
    for (int top = 0; top < Color_count; top += Grid_column_length) {
        Window_fill_rectangle(Rect_at(Palette_mark_origin(top), column), MC_Light);
    }
}

void Paint_color_tag_cell(Color color, Color paint)
{
    // Covers the two units nearest the cell and leaves the first unit of the mark's room as it is.
    Window_fill_rectangle(Rect_at(Palette_mark_origin(color) + Point{1, 0}, {2, Grid_cell_side}), paint);
}

// The share of the track that the visible elements make up: a track of 76 with 5 of 20 elements in
// view gives 19. A last position above 0 means that there are more elements than visible ones, so
// the divisor cannot be 0. The minimum of 1 keeps the cursor in sight for very long lists.
int Window_scroller::cursor_length() const
{
    return last_position() > 0 ? std::max(1, track_length() * nb_visibles / nb_elements) : track_length();
}

Rect Window_scroller::stretch(int start, int extent) const
{
    return is_horizontal ? Rect{area.x + start, area.y, extent, area.height}
                         : Rect{area.x, area.y + start, area.width, extent};
}

Window_scroller& Window_add_horizontal_scroller(Point at, int length, int nb_elements, int nb_visibles, int position)
{
    return Add_scroller(Rect_at(at, {length, Window_scroller::Breadth}), true, nb_elements, nb_visibles, position);
}

Window_scroller& Window_add_vertical_scroller(Point at, int length, int nb_elements, int nb_visibles, int position)
{
    return Add_scroller(Rect_at(at, {Window_scroller::Breadth, length}), false, nb_elements, nb_visibles, position);
}

void Window_draw_scroller_frame(const Window_scroller& scroller)
{
    const auto draw_arrow = [](Rect area, char glyph) {
        Window_draw_raised_frame(area);
        Window_draw_font_glyph(area.origin() + Point{2, 2}, glyph, MC_Black, MC_Light);
    };
    Draw_outline(scroller.area);
    // This line fills the one unit left free between each arrow and the track. Along the sides it
    // falls on the outline, so it has to be drawn after it.
    Window_draw_mono_frame(Around(scroller.track()), MC_Black);
    draw_arrow(scroller.first_arrow(), scroller.is_horizontal ? Left_arrow_glyph : Up_arrow_glyph);
    draw_arrow(scroller.second_arrow(), scroller.is_horizontal ? Right_arrow_glyph : Down_arrow_glyph);
    Window_draw_scroller_cursor(scroller);
}

void Window_draw_scroller_cursor(const Window_scroller& scroller)
{
    const int last = scroller.last_position();
    const int slack = scroller.track_length() - scroller.cursor_length();
    // Adding half of `last` rounds to the nearest unit. With 15 as the last position and 57 units
    // of slack, position 5 gives 19 and position 15 gives exactly 57, so the cursor ends flush
    // with the track. The clamp covers a position left out of range by a change of `nb_elements`.
    const int shift = last > 0 ? (std::clamp(scroller.position, 0, last) * slack + last / 2) / last : 0;
    Window_fill_rectangle(scroller.track(), MC_Black);
    Window_fill_rectangle(scroller.stretch(Window_scroller::Track_start + shift, scroller.cursor_length()), MC_OnBlack);
}

void Window_move_scroller(Window_scroller& scroller, int position)
{
    scroller.position = std::clamp(position, 0, scroller.last_position());
    Window_draw_scroller_cursor(scroller);
}

Window_dropdown& Window_add_dropdown(Rect area, std::string_view label, Dropdown_style style,
                                     std::vector<Dropdown_choice> choices)
{
    Window_dropdown& dropdown = Add_control(Top_window().dropdowns, area);
    dropdown.style = style;
    dropdown.choices = std::move(choices);

    const Point at = Dropdown_label_origin(area);
    // The face is drawn without its label because a button would centre it, while a dropdown's
    // text starts at the left.
    Window_draw_button(area, "");
    Window_print(at, label);
    if (style.has_arrow) Window_draw_skin_icon({area.x + area.width - 10, at.y}, Dropdown_arrow_icon);
    return dropdown;
}

void Window_print_dropdown_label(const Window_dropdown& dropdown, std::string_view label)
{
    // Sets aside 2 units at the left, and at the right 10 for the arrow or 2 without one.
    const int length = (dropdown.area.width - (dropdown.style.has_arrow ? 12 : 4)) / Glyph_side;
    const Point at = Dropdown_label_origin(dropdown.area);
    // Clears the full text width first, so that nothing of a longer label stays behind a shorter
    // one.
    Window_fill_rectangle(Rect_at(at, {Glyph_side * length, Glyph_side}), MC_Light);
    Window_print(at, Truncated(label, length));
}

// The hotspot, the scroller and the colour are kept by address and must outlive the list, so a
// temporary will not do for the colour. The area is copied once and does not follow a later change
// of the hotspot's.
Window_list& Window_add_list(Window_hotspot& entry_zone, Window_scroller& scroller, List_line_painter draw_line,
                             const Color& filler_color)
{
    Window_list& list = Add_control(Top_window().lists, entry_zone.area);
    list.entry_zone = &entry_zone;
    list.scroller = &scroller;
    list.draw_line = std::move(draw_line);
    list.filler_color = &filler_color;
    return list;
}

void Window_redraw_list_line(const Window_list& list, int line)
{
    if (line < 0 || line >= list.filled_lines()) return;
    list.draw_line(list.area.origin() + Point{0, Glyph_side * line}, list.first_visible + line,
                   line == list.cursor_line);
}

void Window_redraw_list(const Window_list& list)
{
    const int filled = list.filled_lines();
    for (int line = filled - 1; line >= 0; --line) Window_redraw_list_line(list, line);
    // Covers the lines below the last element, which matters once the list has become shorter. The
    // height comes to 0 when every line is filled.
    Window_fill_rectangle({list.area.x, list.area.y + Glyph_side * filled, list.area.width,
                           Glyph_side * (list.scroller->nb_visibles - filled)},
                          *list.filler_color);
}

void Window_select_in_list(Window_list& list, int index)
{
    Window_scroller& scroller = *list.scroller;
    // In an empty list the upper bound is -1, below the lower one, which `std::clamp` does not
    // allow; this order gives 0 instead.
    index = std::max(0, std::min(index, scroller.nb_elements - 1));
    // With 5 lines and the first at 0, selecting 7 scrolls to 3, just enough to show it on the
    // bottom line. Selecting 1 after that scrolls back to 1. The scroller must have at least one
    // visible line, or the bounds would cross.
    Window_move_scroller(scroller, std::clamp(list.first_visible, index - scroller.nb_visibles + 1, index));
    // Read back from the scroller, which may have stopped short. If a list with 5 lines shrinks to
    // 10 elements while its first line is 8, selecting 9 asks for 8 but gets 5, and the cursor
    // line becomes 4.
    list.first_visible = scroller.position;
    list.cursor_line = index - list.first_visible;
    Window_redraw_list(list);
}
