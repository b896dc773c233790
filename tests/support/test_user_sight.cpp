// The half of the user that only looks.

#include "support/test_user.h"

#include "core/picture/compositing.h"
#include "core/scoped.h"
#include "core/surface.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/picture_area.h"
#include "screen/window/window.h"
#include "support/screen_reader.h"
#include "support/simulated_machine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// Shared by status_text() and screen_equals_redraw(), so that the comparison leaves out exactly
// the cells that the reader takes.
constexpr int Status_text_length = 24;
constexpr int Title_row = 3;

Point Middle_of(Rect area)
{
    return {area.x + area.width / 2, area.y + area.height / 2};
}

void Require_window()
{
    if (Windows_open() == 0) throw std::logic_error("No window is open.");
}

// Limits a text search to the top window while one is open, so that the same words in the menu or
// in a window below are not found.
Rect Area_in_view()
{
    return Windows_open() > 0 ? Top_window().screen_area() : Screen_bounds();
}

// Takes off the blanks at the end only. For an empty or blank text the search gives npos, which
// the + 1 wraps to 0, so everything is erased.
std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A label counts as a button's when its middle lies within two menu units of the button's, both
// across and down. The slack allows for rounding and for glyphs that do not centre exactly.
bool Is_button_label(Rect text)
{
    return Windows_open() > 0 && std::ranges::any_of(Top_window().buttons, [&](const Window_button& button) {
               const Point offset = Middle_of(Window_to_screen(button.area)) - Middle_of(text);
               return std::abs(offset.x) <= 2 * Menu_factor_X && std::abs(offset.y) <= 2 * Menu_factor_Y;
           });
}

/// Runs `look` with the cursor off the screen, and hides from the display that this ever happened.
void Behind_the_cursor(auto&& look)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) throw std::logic_error("The program has quit.");
    // What the program has already drawn must go out while Machine is still set, or the display
    // would never get it.
    Flush_screen_updates();
    const Scoped_value unseen(Machine, nullptr);
    {
        // The inner scope puts the cursor back before the second flush, and that flush comes
        // before Machine is restored. In another order the display would receive the lifting or
        // the return of the cursor.
        const Cursor_lifted lifted;
        look();
    }
    Flush_screen_updates();
}

testing::AssertionResult Same_pixels(const Image_buffer& found, const Image_buffer& expected)
{
    if (found == expected) return testing::AssertionSuccess();
    // Checked before the loops, which use the bounds of `found` to index both images.
    if (found.size() != expected.size()) return testing::AssertionFailure() << "the sizes differ";

    std::vector<Point> wrong;
    for (int y = 0; y < found.height; ++y) {
        for (int x = 0; x < found.width; ++x) {
            if (found.at(x, y) != expected.at(x, y)) wrong.push_back({x, y});
        }
    }
    const Point first = wrong.front();
    // The unary plus turns a colour into an int, so that it prints as a number and not as a
    // character.
    return testing::AssertionFailure() << wrong.size() << " pixels differ, from " << testing::PrintToString(first)
                                       << ", which is " << +found.at(first.x, first.y) << " and not "
                                       << +expected.at(first.x, first.y) << ", to "
                                       << testing::PrintToString(wrong.back());
}

}  // namespace

Point Test_user::position_of(Menu_button_id id) const
{
    // Takes the first bar whose last button is not below `id`, which relies on the bars being in
    // ascending order of their last buttons.
    const auto bar = std::ranges::find_if(Menu_bars, [&](const Menu_bar& each) { return id <= each.last_button; });
    const Menu_button& button = Buttons_Pool[id];
    const Rect area = Bar_area_on_screen(static_cast<Menu_bar_id>(bar - Menu_bars.begin()), button.box);

    // The middle of a triangular button's box lies on its diagonal edge, so the point moves a
    // quarter of the box into the right half. In a 16 by 16 box at (0, 0) the middle is (8, 8),
    // the upper left triangle gets (4, 4) and the lower right one (12, 12).
    const Point quarter{area.width / 4, area.height / 4};
    if (button.shape == Button_shape::Upper_left_triangle) return Middle_of(area) - quarter;
    if (button.shape == Button_shape::Lower_right_triangle) return Middle_of(area) + quarter;
    return Middle_of(area);
}

Point Test_user::position_of_control(int number) const
{
    Require_window();
    std::optional<Rect> area;
    // Generic because each list has its own element type; all that is needed is the Window_control
    // part. `area` stays empty until a number matches.
    const auto search = [&](const auto& controls) {
        for (const Window_control& control : controls) {
            if (control.number == number) area = control.area;
        }
    };
    const Window_record& window = Top_window();
    search(window.buttons);
    search(window.palette_grids);
    search(window.scrollers);
    search(window.hotspots);
    search(window.dropdowns);
    search(window.lists);
    if (!area) throw std::logic_error("The window has no control " + std::to_string(number));
    return Middle_of(Window_to_screen(*area));
}

Point Test_user::position_in_window(Point units) const
{
    Require_window();
    return Window_to_screen(units);
}

Point Test_user::position_of_color(Color color) const
{
    Require_window();
    // Uses the first palette grid, so the top window must have one.
    return Window_to_screen(Palette_grid_cell(Top_window().palette_grids.front().area.origin(), color).origin());
}

Point Test_user::position_of_text(std::string_view text) const
{
    const Image_buffer pixels = screen();
    const std::vector<Rect> found = Find_text(pixels, Area_in_view(), text);
    if (found.empty()) throw std::logic_error("The screen does not show \"" + std::string(text) + '"');

    // Best is a button's label, then a text that is not just the start of a longer one.
    const auto is_whole = [&](Rect area) { return Read_characters(pixels, {area.right() + 1, area.y}, 1) == " "; };
    auto best = std::ranges::find_if(found, Is_button_label);
    if (best == found.end()) best = std::ranges::find_if(found, is_whole);
    // When neither search succeeds, the first match will do, for instance a text that is followed
    // by something other than a blank.
    return Middle_of(best == found.end() ? found.front() : *best);
}

// Searches the whole screen even when a window is open, so this can be true for a text that
// position_of_text() does not find.
bool Test_user::sees(std::string_view text) const
{
    return !Find_text(screen(), Screen_bounds(), text).empty();
}

std::string Test_user::text_in_window(Point units, int length) const
{
    return Read_characters(screen(), position_in_window(units), length);
}

std::string Test_user::window_title() const
{
    if (Windows_open() == 0 || !Top_window().draggable) return {};

    // A title is centred, so its cells lie one way when its length is even and another when it is odd.
    const int width = Top_window().size.width;
    // The most cells that fit with two units left free on either side. If Glyph_side were 8, a
    // width of 100 would give 12 cells from 2 on, and the other reading 11 cells from 6 on, half a
    // cell further.
    const int room = (width - 4) / Glyph_side;
    const auto read = [&](int length) {
        return text_in_window({(width - length * Glyph_side) / 2, Title_row}, length);
    };
    const std::string one = read(room);
    const std::string other = read(room - 1);
    // Cells that are out of step with the glyphs tend to read as '?', so the reading with fewer of
    // them is taken.
    const std::string title = Trimmed(std::ranges::count(one, '?') <= std::ranges::count(other, '?') ? one : other);
    // A blank title has no first character to find; min() then keeps the position within the
    // string, so that substr() gives an empty text and does not throw.
    return title.substr(std::min(title.find_first_not_of(' '), title.size()));
}

std::string Test_user::status_text() const
{
    return Trimmed(Read_characters(screen(), Status_line_area(0, Status_text_length).origin(), Status_text_length));
}

std::vector<Point> Test_user::painted_points() const
{
    std::vector<Point> points;
    const Color* pixel = Main_visible_image.pixels.data();
    for (int y = 0; y < Main_visible_image.height; ++y) {
        for (int x = 0; x < Main_visible_image.width; ++x) {
            if (*pixel++ != 0) points.push_back({x, y});
        }
    }
    return points;
}

Color Test_user::picture_pixel(Point point) const
{
    return Main_visible_image.at(point.x, point.y);
}

Image_buffer Test_user::picture() const
{
    return Main_visible_image;
}

// Flushes and lifts the cursor on every call; to look at many pixels, take screen() once.
Color Test_user::screen_pixel(Point point) const
{
    Color color = 0;
    Behind_the_cursor([&] { color = Read_pixel(point.x, point.y); });
    return color;
}

Image_buffer Test_user::screen() const
{
    Image_buffer pixels(Screen_bounds().size());
    Behind_the_cursor([&] { Read_block(pixels.view(), {0, 0}); });
    return pixels;
}

testing::AssertionResult Test_user::screen_equals_redraw()
{
    if (Windows_open() > 0) return testing::AssertionFailure() << "the window \"" << window_title() << "\" is open";

    Image_buffer before = screen();
    {
        // The cursor is back when this scope ends, before screen() lifts it again for the second
        // reading.
        const Cursor_lifted lifted;
        Redraw_picture_area();
        Draw_menu();
    }
    const Image_buffer after = screen();
    if (Menu_is_visible) {
        const Rect text = Intersection(Status_line_area(0, Status_text_length), Screen_bounds());
        // Gives both images the same status text, so that it cannot count as a difference.
        Copy_block_between_buffers(after.view().part(text), before.view().part(text));
    }
    return Same_pixels(before, after);
}

testing::AssertionResult Test_user::display_is_up_to_date() const
{
    // Does not flush first, so a drawing that was never sent shows up as a difference. A call of
    // screen() just before would send it.
    return Same_pixels(Machine->display, Image_buffer(Pixels_of(*Screen_SDL)));
}

int Test_user::display_update_count() const
{
    return Machine->update_count;
}

void Test_user::save_screenshot(const std::string& path) const
{
    // The converted copy supplies a surface of the screen's size and format. Its pixels are then
    // replaced by those of the display, and the program's own screen stays untouched.
    const Surface copy(SDL_ConvertSurface(Screen_SDL, Screen_SDL->format, SDL_SWSURFACE));
    Copy_block_between_buffers(Machine->display.view(), Pixels_of(*copy));
    SDL_SaveBMP(copy.get(), path.c_str());
}
