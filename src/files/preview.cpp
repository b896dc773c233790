/*
 * Shows a loaded file in the file selector. `Show_preview` first settles the palette, since both
 * the interface and the thumbnail are drawn with it, then prints the description and draws the
 * thumbnail. A palette file has no picture to describe and gets a grid of its colours instead.
 */
#include "files/preview.h"

#include "core/picture/pictures.h"
#include "core/text.h"
#include "files/format_table.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

namespace {

std::string Describe_picture_size(Size size)
{
    constexpr int longest = 9999;
    // Both texts are nine characters long, so a new one covers the last: 640 by 480 gives " 640x
    // 480".
    return size.width > longest || size.height > longest ? "VERY BIG!" : Format("%4dx%4d", size.width, size.height);
}

std::string Describe_file_size(std::int64_t bytes)
{
    constexpr int kilobyte = 1024;
    // Each form takes seven characters. 1048575 is the last size given in bytes, 1048576 reads "
    // 1024Kb", and from 102400000 on the number would no longer fit.
    if (bytes < 1024 * kilobyte) return Format("%7d", static_cast<int>(bytes));
    if (bytes < 100000 * kilobyte) return Format("%5dKb", static_cast<int>(bytes / kilobyte));
    return "LARGE!!";
}

/// Gives the highest entries that the thumbnail leaves free to the interface, if there are enough for all its shades.
void Make_room_for_interface(Palette& palette, const Color_tags& used)
{
    std::array<int, Menu_shade_count> spare{};
    int found = 0;
    for (int color = Color_count - 1; color >= 0 && found < Menu_shade_count; --color) {
        if (!used[color]) spare[found++] = color;
    }
    // It is all or nothing: with too few spare entries the palette stays as the file has it.
    if (found < Menu_shade_count) return;

    for (int shade = 0; shade < found; ++shade) palette[spare[shade]] = Menu_color_rgb(static_cast<Menu_shade>(shade));
}

void Draw_palette_cells()
{
    constexpr int rows = 16;
    constexpr int side = 5;
    constexpr int column_step = 7;
    for (int color = 0; color < Color_count; ++color) {
        // Colours run down the columns, 16 to each: colour 35 is in column 2 and row 3, at an
        // offset of 14 by 15.
        const Point corner = Preview_thumbnail_area.origin() + Point{color / rows * column_step, color % rows * side};
        Window_fill_rectangle(Rect_at(corner, {side, side}), static_cast<Color>(color));
    }
}

void Draw_thumbnail(const Load_save_context& context)
{
    const Const_block_view pixels = context.thumbnail.pixels();
    const Point corner = Window_to_screen(Preview_thumbnail_area.origin());
    if (context.background_is_transparent) {
        // The brush leaves out pixels of the transparent colour, so the window's colour has to lie
        // beneath them first.
        Block(Rect_at(corner, pixels.size()), MC_Window);
        Display_brush(pixels, corner, context.transparent_color);
    } else {
        Display_block(pixels, corner);
    }
    Update_window_area(Preview_thumbnail_area);
}

}  // namespace

void Show_preview(Load_save_context& context, File_format format, std::int64_t file_size)
{
    // The spare entries must hold the interface's shades before the menu colours are chosen from
    // this palette.
    Make_room_for_interface(context.palette, context.thumbnail.color_used());
    Choose_menu_colors(context.palette);
    Repaint_after_menu_color_change();
    Send_palette_to_screen(context.palette);

    const File_format_entry& entry = Find_file_format(format);
    if (entry.holds.palette_only) {
        Draw_palette_cells();
        return;
    }

    Window_print(Preview_size_area.origin(), Describe_picture_size(context.size));
    Window_print(Preview_file_size_area.origin(), Describe_file_size(file_size));
    if (format != Main_format) Window_print(Preview_format_area.origin(), entry.label);
    Window_fill_rectangle(Preview_comment_area, MC_Light);
    Window_print(Preview_comment_area.origin(), context.comment);
    Window_fill_rectangle(Preview_thumbnail_area, MC_Light);
    Draw_thumbnail(context);
}
