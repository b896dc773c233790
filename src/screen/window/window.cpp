/*
 * Keeps the stack of open windows and converts between window units and screen pixels. Opening a
 * window saves the pixels beneath it, and closing puts them back, so windows must close in the
 * reverse order of opening. The first window also suspends the main screen, and closing the last
 * one redraws that screen instead of using the saved pixels. Positions are in screen pixels, while
 * sizes and the places of controls are in units that the menu factors scale.
 */
#include "screen/window/window.h"

#include "core/error.h"
#include "core/text.h"
#include "screen/color_cycling.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu_colors.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "screen/window/drawing.h"
#include "screen/window/events.h"

#include <utility>

std::list<Window_record> Window_stack;
bool Menu_is_visible_before_window = true;
int Menu_Y_before_window = 0;

namespace {

bool Paintbrush_hidden_before_window = false;

Size Units_to_screen(Size size)
{
    return {size.width * Menu_factor_X, size.height * Menu_factor_Y};
}

// Call it for the first window alone: a second call would overwrite the remembered values with the
// suspended ones.
void Suspend_main_screen()
{
    Paintbrush_hidden_before_window = std::exchange(Paintbrush_hidden, true);
    Menu_is_visible_before_window = std::exchange(Menu_is_visible, false);
    Menu_Y_before_window = std::exchange(Menu_Y, Screen_height);
}

void Resume_main_screen()
{
    Paintbrush_hidden = Paintbrush_hidden_before_window;
    Update_paintbrush_position();
    Menu_is_visible = Menu_is_visible_before_window;
    Menu_Y = Menu_Y_before_window;
    Redraw_picture_area();
    Draw_menu();
}

void Push_window(Point position, Size size, bool draggable)
{
    // The cursor must go while it still looks as it did when it was drawn, and an open window changes that.
    const bool cursor_was_drawn = Cursor_is_drawn;
    Erase_mouse_cursor();

    Window_record& window = Window_stack.emplace_back();
    window.position = position;
    window.size = size;
    window.draggable = draggable;
    window.cursor_was_drawn = cursor_was_drawn;
    window.cursor_shape_before = std::exchange(Cursor_shape, Cursor_kind::Arrow);
    // Read after the cursor is erased and before the window is drawn, so that neither ends up in
    // the saved pixels.
    window.background = Save_background(window.screen_area());
    if (Windows_open() == 1) Suspend_main_screen();
}

void Draw_titled_window(Size size, std::string_view title)
{
    Window_fill_rectangle({2, 2, size.width - 4, size.height - 4}, MC_Window);
    Window_draw_mono_frame({0, 0, size.width, size.height}, MC_Black);
    Window_draw_raised_frame({1, 1, size.width - 2, size.height - 2});
    Window_fill_rectangle({8, Title_bar_height - 1, size.width - 16, 1}, MC_Dark);
    Window_fill_rectangle({8, Title_bar_height, size.width - 16, 1}, MC_White);

    // Two characters' width stays free: with glyphs 8 wide, a window of 160 shows at most 18
    // characters of the title.
    const std::string shown = Truncated(title, size.width / Glyph_side - 2);
    Window_print({(size.width - Text_width(shown)) / 2, 3}, shown);
}

}  // namespace

Saved_screen Save_background(Rect screen_area)
{
    const Rect area = Intersection(screen_area, Screen_bounds());
    Image_buffer pixels;
    // An area wholly off the screen, or a lack of memory, gives an empty result. The window still
    // opens then, but closing it restores nothing.
    if (area.empty() || !Fits_in_memory_or_flash([&] { pixels = Image_buffer(area.size()); })) return {};
    Read_block(pixels.view(), area.origin());
    return {area, std::move(pixels)};
}

void Restore_saved_background(const Saved_screen& saved)
{
    if (saved.area.empty()) return;
    Display_block(saved.pixels.view(), saved.area.origin());
    Add_dirty_rectangle(saved.area);
}

Rect Window_record::screen_area() const
{
    return Rect_at(position, Units_to_screen(size));
}

void Open_titled_window(Size size, std::string_view title)
{
    const Size extent = Units_to_screen(size);
    // The shifts round down for a window that is larger than the screen, too.
    Push_window({(Screen_width - extent.width) >> 1, (Screen_height - extent.height) >> 1}, size, true);
    Draw_titled_window(size, title);
    if (Windows_open() == 1) Suspend_color_cycling();
}

void Open_popup_window(Point position, Size size)
{
    const Size extent = Units_to_screen(size);
    // Keeps a popup placed from another window's position within the screen.
    position.x = Clamp_offset(position.x, extent.width, Screen_width);
    position.y = Clamp_offset(position.y, extent.height, Screen_height);
    Push_window(position, size, false);
}

void Close_top_window()
{
    if (Window_stack.empty()) return;
    Erase_mouse_cursor();

    // Moved out before the pop, because its background and cursor shape are still needed while the
    // stack must already be without it.
    const Window_record window = std::move(Top_window());
    Window_stack.pop_back();
    Cursor_shape = window.cursor_shape_before;
    if (Window_stack.empty()) {
        Resume_main_screen();
        // `draggable` tells a titled window from a popup. Opening a popup first does not suspend
        // the cycling, so closing it must not allow it.
        if (window.draggable) Allow_colorcycling = true;
    } else {
        Restore_saved_background(window.background);
    }
    Mouse_K = No_button;
    Input_sticky_control = No_control;  // No release will do it, now that the buttons count as up.
    Key = No_key;
}

void Close_all_windows()
{
    while (Windows_open() > 0) Close_top_window();
}

void Move_top_window(Point position)
{
    Window_record& window = Top_window();
    Saved_screen face = Save_background(window.screen_area());
    // Without a copy of its face the window could not be drawn again, so it stays where it is.
    if (face.area.empty()) return;

    Restore_saved_background(window.background);
    // Shifts the copy by the distance moved instead of setting it to the new position, since a
    // window partly off the screen has a face that starts further in.
    face.area = Rect_at(face.area.origin() + position - window.position, face.area.size());
    window.position = position;
    window.background = {};  // Makes room for the new one.
    // The old background must be back on the screen by now, and the face not yet drawn, or this
    // would save parts of the window itself.
    window.background = Save_background(window.screen_area());
    Restore_saved_background(face);
}

Point Window_to_screen(Point point)
{
    // With factors of 2 and a window at (100, 40), the point (5, 3) becomes (110, 46).
    return Top_window().position + Point{point.x * Menu_factor_X, point.y * Menu_factor_Y};
}

Rect Window_to_screen(Rect area)
{
    return Rect_at(Window_to_screen(area.origin()), Units_to_screen(area.size()));
}

Point Mouse_in_window()
{
    const Point offset = Mouse_position() - Top_window().position;
    return {offset.x / Menu_factor_X, offset.y / Menu_factor_Y};
}

bool Window_mouse_in_rect(Rect area)
{
    return area.contains(Mouse_in_window());
}

void Update_window_area(Rect area)
{
    Add_dirty_rectangle(Window_to_screen(area));
}

void Update_window()
{
    Add_dirty_rectangle(Top_window().screen_area());
}

void Put_pixel_in_saved_background(Point at, Color color)
{
    Saved_screen& saved = Top_window().background;
    const Point point = Top_window().position + at;
    // `at` counts screen pixels from the window's corner, but the saved part may begin later. For
    // a window at column -4, pixel 10 is screen column 6 and also column 6 of the saved pixels.
    if (saved.area.contains(point)) saved.pixels.at(point.x - saved.area.x, point.y - saved.area.y) = color;
}

void Recolor_saved_backgrounds(const Color_table& table, int first_row, int last_row)
{
    // Goes through all windows, because each background comes into view again when its window
    // closes.
    for (Window_record& window : Window_stack) {
        Saved_screen& saved = window.background;
        // Turns screen rows, the last one included, into rows of the saved block: for a block that
        // starts at row 50, rows 60 to 70 become 11 rows from 10 on.
        const Rect rows = Intersection(saved.pixels.view().bounds(),
                                       {0, first_row - saved.area.y, saved.area.width, last_row - first_row + 1});
        if (rows.empty()) continue;
        const Block_view pixels = saved.pixels.view().part(rows);
        Remap_block_through_table(table, pixels, pixels);
    }
}
