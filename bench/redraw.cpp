/*
 * Times `Redraw_picture_area` for several pixel sizes and magnifier factors, mostly against a
 * memcpy of as many bytes as the area takes on the display. The back-end, the magnifier and the
 * view limits are global, so a closure from `Setting_up` puts them in place before the redraw it
 * belongs to. `Start_picture` has to come first, because the comparisons read the screen's size
 * and `Menu_Y` while they are being built.
 */
#include "harness.h"

#include "core/picture/compositing.h"
#include "core/random.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr Size Screen_size{320, 240};
constexpr int Height_of_bars = 54;

void Start_picture()
{
    if (!Init_main_and_spare_pages(Screen_size)) std::abort();
    // Noise goes straight into the visible image, as only the redraw is timed and not the
    // compositing of layers.
    for (Color& pixel : Main_visible_image.pixels) pixel = Random_below(Color_count);
    Screen_width = Screen_size.width;
    Screen_height = Screen_size.height;
    // 240 - 54 = 186, the number of rows that the picture area gets.
    Menu_Y = Screen_height - Height_of_bars;
}

struct Redraw {
    Size block;
    int factor;  ///< 0 leaves the magnifier off.
};

/// Installs the back-end on a display of its own, and lays out the views.
Work Setting_up(Redraw redraw)
{
    // Allocated now, outside the timing. The pointer is shared because a `std::function` must be
    // copyable: all copies of the work draw to one display, which lives as long as the last of
    // them.
    const auto display =
        std::make_shared<Image_buffer>(Size{Screen_width * redraw.block.width, Screen_height * redraw.block.height});
    return [display, redraw] {
        Install_backend(display->view(), redraw.block);
        // Set in both directions, since the comparison before may have left the magnifier on.
        Main_magnifier_mode = redraw.factor != 0;
        if (Main_magnifier_mode) Main_magnifier_factor = redraw.factor;
        Compute_magnifier_size();
        Compute_view_limits();
    };
}

std::string Name_of(Redraw redraw)
{
    const std::string magnifier = redraw.factor != 0 ? Format(", magnifier x%d", redraw.factor) : "";
    return Format("pixels of %dx%d%s", redraw.block.width, redraw.block.height, magnifier.c_str());
}

Comparison Against_memcpy(Redraw redraw)
{
    const bool plain = redraw.block == Size{1, 1} && redraw.factor == 0;
    // One byte for each pixel of the display: 320 x 186 = 59520 in pixels of 1x1, and 640 x 372 =
    // 238080 in pixels of 2x2.
    const Size area{Screen_width * redraw.block.width, Menu_Y * redraw.block.height};
    return {"Redraw, " + Name_of(redraw) + " / memcpy of the area", Redraw_picture_area, Copy_of_bytes(area.area()),
            plain ? 2.0 : 3.0, Setting_up(redraw)};
}

/// Both draw the same area, so a larger factor, which has fewer and longer runs to paint, should cost no more.
Comparison Against_smaller_factor(Redraw redraw, int smaller)
{
    // A preparation runs once for both sides, but these two need different factors. So each side
    // sets itself up within its timed work, and both bear that cost.
    const Work larger = Setting_up(redraw);
    const Work other = Setting_up({redraw.block, smaller});
    return {Format("Redraw, %s / the same at x%d", Name_of(redraw).c_str(), smaller),
            [=] {
                larger();
                Redraw_picture_area();
            },
            [=] {
                other();
                Redraw_picture_area();
            },
            1.0};
}

}  // namespace

int main()
{
    Start_picture();
    std::vector<Comparison> comparisons;
    for (const Size block : Scaler_pixel_size) comparisons.push_back(Against_memcpy({block, 0}));
    for (const int factor : {2, 3, 4, 5, 8, 32}) comparisons.push_back(Against_memcpy({{1, 1}, factor}));
    comparisons.push_back(Against_memcpy({{2, 2}, 4}));
    comparisons.push_back(Against_smaller_factor({{1, 1}, 4}, 3));
    Compare(comparisons);
}
