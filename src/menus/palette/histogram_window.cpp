/*
 * Opens a modal window with one bar per colour of a range and returns the colour whose bar was
 * clicked. A single selected colour is first widened to the span of used colours, and a range
 * without pixels ends in a warning before a window opens. The rest share one bar width: the
 * drawing, the clickable area and the lookup of the colour under the mouse all count from the left
 * edge of the chart in steps of it. While the dialog idles, the colour and pixel count under the
 * pointer are kept up to date.
 */
#include "menus/palette/histogram_window.h"

#include "core/text.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/message_boxes.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Rect Chart{3, 27, 256, 100};

Selection Used_range(const Color_counts& usage)
{
    // With no used colour at all, the first loop runs up to the last entry and stops there, so the
    // range is still valid and the caller finds a maximum of 0.
    Selection range{0, Color_count - 1};
    while (!range.is_single() && usage[range.anchor] == 0) ++range.anchor;
    while (!range.is_single() && usage[range.end] == 0) --range.end;
    return range;
}

/// A black line follows the outline of the bars, so that those of the window's own colour show too.
void Draw_bars(Selection colors, const Color_counts& usage, std::uint32_t most, int width)
{
    int x = Chart.x;
    int previous = 0;
    const auto join = [&](int height) {
        if (height == previous) return;
        const int top = Chart.bottom() - std::max(height, previous);
        // A rise is drawn in the last column of the lower bar before it, a fall in the first
        // column after the higher bar, so the line stays outside the higher one.
        Window_fill_rectangle({height > previous ? x - 1 : x, top, 1, std::abs(height - previous) + 1}, MC_Black);
        previous = height;
    };
    for (int color = colors.first(); color <= colors.last(); ++color, x += width) {
        int height = 0;
        if (usage[color] > 0) {
            // The product needs 64 bits, as counts can fill 32. With 5000 as the maximum, 20
            // pixels give 0, which is raised to 1 so that a used colour stays visible.
            height = std::max(1, static_cast<int>(std::uint64_t{usage[color]} * Chart.height / most));
            Window_fill_rectangle({x, Chart.bottom() + 1 - height, width, height}, static_cast<Color>(color));
            Window_fill_rectangle({x, Chart.bottom() - height, width, 1}, MC_Black);
        }
        join(height);
    }
    join(0);
}

void Show_pointed_color(std::optional<Color> color, const Color_counts& usage)
{
    const Cursor_lifted lifted;
    Window_print({54, 17}, Format("%3s", color ? std::to_string(*color).c_str() : ""));
    Window_fill_rectangle({86, 17, 16, 8}, color.value_or(MC_Light));
    Window_print({110, 17}, Format("%11s", color ? std::to_string(usage[*color]).c_str() : ""));
}

}  // namespace

std::optional<Color> Show_color_histogram_window(Selection colors, const Color_counts& usage)
{
    if (colors.is_single()) colors = Used_range(usage);
    const std::uint32_t most = std::ranges::max(Selected(usage, colors));
    if (most == 0) {
        Show_warning("All these colors are unused!");
        return std::nullopt;
    }

    // Rounded down, so 100 colours get bars 2 wide and fill 200 of the 256 columns; `bars` leaves
    // out the rest.
    const int width = Chart.width / colors.size();
    const Rect bars{Chart.x, Chart.y, colors.size() * width, Chart.height};
    const auto color_under_mouse = [&]() -> std::optional<Color> {
        if (!Window_mouse_in_rect(bars)) return std::nullopt;
        return static_cast<Color>(colors.first() + (Mouse_in_window().x - bars.x) / width);
    };
    std::optional<Color> chosen;
    std::optional<Color> pointed;

    Open_titled_window({263, 150}, "Histogram");
    Add_ok_button({120, 130, 42, 14}, "Close");
    Window_print_label({6, 17}, "Color:");
    Window_print_label({206, 17}, "Pixels");
    Draw_bars(colors, usage, most, width);
    Window_add_hotspot(bars).action = [&] {
        chosen = color_under_mouse();
        Swallow_press();  // The window below has controls where the pointer is.
        End_dialog(Dialog_answer::Confirmed);
    };

    const auto answer_key = [](int) { End_dialog_on_cancel_key(); };
    const auto follow_pointer = [&] {
        const std::optional<Color> color = color_under_mouse();
        if (std::exchange(pointed, color) != color) Show_pointed_color(color, usage);
    };
    Run_dialog({.help = {Menu_button_id::Palette_editor}, .handler = answer_key, .on_idle = follow_pointer});
    return chosen;
}
