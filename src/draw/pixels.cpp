/*
 * Reads and writes single pixels of the main picture, on three levels: the current layer, the
 * composed picture, and the display. Painting passes from the view check through the protections
 * and the effect to Plot_pixel_in_layer_and_screen, which keeps the first two in step. Previews go
 * straight to the display, so the composed picture can restore them.
 */
#include "draw/pixels.h"

#include "core/picture/compositing.h"
#include "draw/effects.h"
#include "screen/display/backend.h"
#include "screen/picture_area.h"
#include "screen/view.h"

namespace {

int Index_of(int x, int y)
{
    // Rows follow each other without gaps: at width 320, point (5, 2) has index 645.
    return x + y * Main_image_width;
}

bool Is_protected(int x, int y)
{
    // The stencil goes by the colour now in the current layer, the mask by that of the spare
    // picture, and neither by the colour about to be painted.
    return (Sieve_mode && !Sieve_value_at(x, y)) || (Stencil_mode && Stencil[Current_layer().at(x, y)]) ||
           (Mask_mode && Mask_table[Get_spare_visible_pixel(x, y)]);
}

bool Is_in_view(Point point)
{
    return Is_inside_limits(point.x, point.y);
}

Color Inverse(Color color)
{
    // Inverting twice gives the colour back, which lets an inverted preview undo itself.
    return static_cast<Color>(~color);
}

}  // namespace

void Plot_pixel_in_layer_and_screen(int x, int y, Color color, bool show)
{
    const Picture_page& page = Main_page();
    const int index = Index_of(x, y);
    const int depth = Main_visible_image_depth_buffer.pixels[index];

    page.layer(Main_current_layer).pixels[index] = color;
    // The depth is the number of the layer seen at this point. With layer 1 current and depth 2,
    // the pixel is stored but stays hidden.
    if (Main_current_layer < depth) return;

    // A transparent pixel lets the layer at that depth show. The layer was written first, so this
    // also holds when that is the current one.
    const Color visible = color == page.transparent_color ? page.layer(depth).pixels[index] : color;
    Main_screen[index] = visible;
    if (show) Pixel_preview(x, y, visible);
}

Color Fetch_visible_pixel(int x, int y)
{
    const Picture_page& page = Main_page();
    const int index = Index_of(x, y);
    if (Main_screen[index] != page.transparent_color) return Main_screen[index];
    return page.layer(Main_visible_image_depth_buffer.pixels[index]).pixels[index];
}

Color Pick_backup_layer_pixel(int x, int y)
{
    return Main_backups.older().layer(Main_current_layer).at(x, y);
}

void Display_pixel(int x, int y, Color color)
{
    // The protections are tested before the effect is worked out, so a protected pixel costs no
    // effect call.
    if (!Is_protected(x, y)) Plot_pixel_in_layer_and_screen(x, y, Effect_function(x, y, color), true);
}

void Display_row(Row_span row, Color color)
{
    for (int x = row.left; x <= row.right; ++x) Display_pixel(x, row.y, color);
}

void Pixel_clipped(Point point, Color color)
{
    if (Is_in_view(point)) Display_pixel(point.x, point.y, color);
}

void Pixel_figure_preview(Point point, Color color)
{
    if (Is_in_view(point)) Pixel_preview(point.x, point.y, color);
}

void Pixel_figure_preview_xor(Point point)
{
    // Read_pixel takes display coordinates, unlike the other calls here.
    const Point on_screen = point - Main_offset();
    if (Is_in_view(point)) Pixel_preview(point.x, point.y, Inverse(Read_pixel(on_screen.x, on_screen.y)));
}

void Pixel_figure_preview_xorback(Point point)
{
    if (Is_in_view(point)) Pixel_preview(point.x, point.y, Inverse(Screen_backup[Index_of(point.x, point.y)]));
}

void Pixel_figure_clear_preview(Point point)
{
    if (Is_in_view(point)) Pixel_preview(point.x, point.y, Fetch_visible_pixel(point.x, point.y));
}
