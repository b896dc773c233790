/*
 * Lets scripts read and write pixels of the picture, the spare page, the backups and the brush.
 * Most readers go through `Read_pixel_of`, which answers a point outside with a stand-by colour
 * and no error. Lines, circles, rectangles and single pixels are clipped to the picture and
 * written to the layer with screen drawing off, and `L_UpdateScreen` redraws the picture area.
 * Brush writes share `Script_brush_changed`, which tells the first one from the rest.
 */
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "draw/brush.h"
#include "draw/pixels.h"
#include "draw/tracers.h"
#include "screen/cursor.h"
#include "screen/menu/buttons.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "script/arguments.h"
#include "script/functions.h"
#include "script/run_state.h"

#include <algorithm>
#include <utility>

// Scripts write straight into the current layer and the brush: no paintbrush, no drawing mode, and no screen.

namespace {

constexpr int Longest_picture_side = 9999;
constexpr int Longest_brush_side = 10000;

/// The work of every function that reads a pixel.
int Read_pixel_of(lua_State* lua, const char* function, const Const_block_view& image, Color outside)
{
    const Point point = Arguments(lua, function, 2).point();
    // The bounds are asked before the pixel is touched, since scripts may pass any integers.
    return Push_results(lua, image.bounds().contains(point) ? image.at(point.x, point.y) : outside);
}

// Drops single pixels outside the picture, so the tracers may run beyond its edges.
void Pixel_figure_no_screen(Point point, Color color)
{
    if (Picture_bounds().contains(point)) Plot_pixel_in_layer_and_screen(point.x, point.y, color, false);
}

/// Holds a coordinate or a radius to 16 bits, which is enough for any picture and keeps the tracers short and exact.
int Narrowed(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

// The sum is made in 64 bits, so a coordinate near the largest `int` plus a radius cannot overflow
// before it is clamped.
Point Narrowed(Point point, std::int64_t shift = 0)
{
    return {Narrowed(point.x + shift), Narrowed(point.y + shift)};
}

void Fill_between(Point corner, Point opposite, Color color)
{
    // Clipping comes before the loops, since narrowed corners can still span 65536 pixels each
    // way. `right` and `bottom` are the last pixels inside, hence the `<=`.
    const Rect area = Intersection(Rect_between(corner, opposite), Picture_bounds());
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) Plot_pixel_in_layer_and_screen(x, y, color, false);
    }
}

}  // namespace

int L_GetPictureSize(lua_State* lua)
{
    return Push_results(lua, Main_image_width, Main_image_height);
}

int L_GetSparePictureSize(lua_State* lua)
{
    return Push_results(lua, Spare_image_width, Spare_image_height);
}

int L_SetPictureSize(lua_State* lua)
{
    const Size size = Arguments(lua, "setpicturesize", 2).size(Longest_picture_side);
    // Declared after the arguments are read, so a bad one is refused before the cursor is touched.
    // Its destructor also runs when the resize fails, as the error unwinds the stack.
    const Cursor_lifted lifted;
    // Noted before the resize, so that the button goes by the mode as it was on entry.
    const bool was_magnified = Main_magnifier_mode;
    if (!Resize_all_layers_blank(size)) Raise_script_error(lua, "setpicturesize: Resize failed");

    // The resize leaves the layers blank, so their content is brought over from the older page.
    // The visible image has to come last, as it is built from the layers.
    Copy_layers_from_older_page();
    Rebuild_main_visible_image();
    if (was_magnified) Refresh_magnifier_button();
    return 0;
}

int L_GetPicturePixel(lua_State* lua)
{
    return Read_pixel_of(lua, "getpicturepixel", Main_visible_image.view(), Main_page().transparent_color);
}

int L_GetLayerPixel(lua_State* lua)
{
    return Read_pixel_of(lua, "getlayerpixel", Current_layer(), Main_page().transparent_color);
}

int L_GetBackupPixel(lua_State* lua)
{
    const Point point = Arguments(lua, "getbackuppixel", 2).point();
    const Picture_page& before = Main_backups.older();
    if (!Rect_at({}, before.size()).contains(point)) return Push_results(lua, before.transparent_color);

    // After a resize the buffer still has rows of the old width, but only as many pixels as the new size.
    const std::vector<Color>& pixels = Main_visible_image_backup.pixels;
    // Point (3, 2) of a page 320 wide is at 643. The test above keeps the index from being
    // negative, and the one below keeps it within the buffer.
    const int index = point.x + point.y * before.width;
    return Push_results(lua, index < std::ssize(pixels) ? pixels[index] : before.transparent_color);
}

int L_GetSparePicturePixel(lua_State* lua)
{
    return Read_pixel_of(lua, "getsparepicturepixel", Spare_visible_image.view(), Spare_page().transparent_color);
}

int L_GetSpareLayerPixel(lua_State* lua)
{
    const Picture_page& page = Spare_page();
    return Read_pixel_of(lua, "getsparelayerpixel", page.layer(Spare_current_layer), page.transparent_color);
}

int L_PutPicturePixel(lua_State* lua)
{
    Arguments arguments(lua, "putpicturepixel", 3);
    const Point point = arguments.point();
    Pixel_figure_no_screen(point, arguments.paint());
    return 0;
}

int L_DrawLine(lua_State* lua)
{
    Arguments arguments(lua, "drawline", 5);
    const Point from = Narrowed(arguments.point());
    const Point to = Narrowed(arguments.point());
    const Color color = arguments.paint();
    // Plotted apart from the tracer, so that a line whose ends coincide still leaves its one
    // pixel.
    Pixel_figure_no_screen(from, color);
    Trace_line(from, to, [color](Point point) { Pixel_figure_no_screen(point, color); });
    return 0;
}

int L_DrawCircle(lua_State* lua)
{
    Arguments arguments(lua, "drawcircle", 4);
    // The braces fix the order: the centre is taken from the stack before the radius.
    const Circle circle{Narrowed(arguments.point()), Narrowed(arguments.integer())};
    const Color color = arguments.paint();
    Trace_circle_outline(circle, [color](Point point) { Pixel_figure_no_screen(point, color); });
    return 0;
}

int L_DrawFilledRect(lua_State* lua)
{
    Arguments arguments(lua, "drawfilledrect", 5);
    const Point corner = Narrowed(arguments.point());
    const Point opposite = Narrowed(arguments.point());
    Fill_between(corner, opposite, arguments.paint());
    return 0;
}

int L_DrawDisk(lua_State* lua)
{
    Arguments arguments(lua, "drawdisk", 4);
    // Not narrowed yet, because the radius has to be applied first. With a centre at 40000 and a
    // radius of 39000 the left edge is 1000, while narrowing first would put it at -6233.
    const Point center = arguments.point();
    const int radius = arguments.integer();
    const Color color = arguments.paint();
    // It is a square, and scripts may rely on that.
    if (radius >= 0) Fill_between(Narrowed(center, -radius), Narrowed(center, radius), color);
    return 0;
}

int L_ClearPicture(lua_State* lua)
{
    Clear_current_layer_with_stencil(Arguments(lua, "clearpicture", 1).paint());
    // `getpicturepixel` reads the visible image and not the layer, so the image must follow the
    // clear.
    Rebuild_main_visible_image();
    return 0;
}

int L_UpdateScreen(lua_State* lua)
{
    // Exists for its constructor alone, which raises an error if the script passed any arguments.
    const Arguments none(lua, "updatescreen", 0);
    const Cursor_lifted lifted;
    // Applied before the redraw, so that the picture appears in the colours the script has set.
    Apply_script_palette_changes();
    Redraw_picture_area();
    return 0;
}

int L_FinalizePicture(lua_State* lua)
{
    const Arguments none(lua, "finalizepicture", 0);
    Apply_script_palette_changes();
    // The modification so far is ended before the layer is backed up again. That backup needs
    // memory, and its failure becomes a script error.
    Finish_modification();
    if (!Backup_current_layer()) Raise_script_error(lua, Out_of_memory_message);
    return 0;
}

int L_GetBrushSize(lua_State* lua)
{
    return Push_results(lua, Brush_width, Brush_height);
}

int L_SetBrushSize(lua_State* lua)
{
    const Size size = Arguments(lua, "setbrushsize", 2).size(Longest_brush_side);
    if (!Realloc_brush(size, Back_color, [](Block_view) {})) Raise_script_error(lua, "setbrushsize: Resize failed");
    Give_brush_the_main_palette();
    // With the flag up, a later `putbrushpixel` skips the preparation that it makes for its first
    // write.
    Script_brush_changed = true;
    return 0;
}

int L_GetBrushPixel(lua_State* lua)
{
    return Read_pixel_of(lua, "getbrushpixel", Brush.view(), Back_color);
}

// `putbrushpixel` writes to another block, so a script can go on reading here while it changes the
// brush.
int L_GetBrushBackupPixel(lua_State* lua)
{
    return Read_pixel_of(lua, "getbrushbackuppixel", Script_brush_backup.view(), Back_color);
}

int L_PutBrushPixel(lua_State* lua)
{
    Arguments arguments(lua, "putbrushpixel", 3);
    const Point point = arguments.point();
    // Read as an index, so -1 writes 0 here, while `putpicturepixel` would write 255.
    const Color color = arguments.index();
    // The flag goes up and its old value is tested in one step, so the buffers are brought into
    // line and the palette is taken over once, before the first pixel changes. This happens even
    // if that first point lies outside the brush.
    if (!std::exchange(Script_brush_changed, true)) {
        Copy_block_between_buffers(Brush.view(), Brush_original_pixels.view());
        Give_brush_the_main_palette();
    }
    if (Brush.view().bounds().contains(point)) Brush.at(point.x, point.y) = color;
    return 0;
}
