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

namespace {

constexpr Size Screen_size{320, 240};
constexpr int Height_of_bars = 54;

void Start_picture()
{
    if (!Init_main_and_spare_pages(Screen_size)) std::abort();
    for (Color& pixel : Main_visible_image.pixels) pixel = Random_below(Color_count);
    Screen_width = Screen_size.width;
    Screen_height = Screen_size.height;
    Menu_Y = Screen_height - Height_of_bars;
}

/// A factor of 0 leaves the magnifier off.
void Measure_redraw(Size block, int factor)
{
    Image_buffer display({Screen_width * block.width, Screen_height * block.height});
    Install_backend(display.view(), block);
    Main_magnifier_mode = factor != 0;
    if (Main_magnifier_mode) Main_magnifier_factor = factor;
    Compute_magnifier_size();
    Compute_view_limits();

    const std::string magnifier = Main_magnifier_mode ? Format(", magnifier x%d", factor) : "";
    const bool plain = block == Size{1, 1} && !Main_magnifier_mode;
    Compare(Format("Redraw, pixels of %dx%d%s / memcpy of the area", block.width, block.height, magnifier.c_str()),
            Redraw_picture_area, Copy_of_bytes(Size{display.width, Menu_Y * block.height}.area()), plain ? 2 : 6);
}

}  // namespace

int main()
{
    Start_picture();
    for (const Size block : Scaler_pixel_size) Measure_redraw(block, 0);
    for (const int factor : {2, 3, 4, 5, 8, 32}) Measure_redraw({1, 1}, factor);
    Measure_redraw({2, 2}, 4);
}
