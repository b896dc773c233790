#pragma once

#include "core/picture/block.h"

// Everything on the screen is drawn through these operations, in screen pixels: the installed back-end turns each
// one into a block of display pixels. They leave out whatever lies outside the screen, so any position is safe,
// and they mark nothing for update unless they say so. The picture is shown through "screen/picture_area.h".

extern void (*Pixel)(int x, int y, Color color);

/// Colour 0 outside the screen.
extern Color (*Read_pixel)(int x, int y);

/// Fills a rectangle.
void Block(Rect area, Color color);

/// Inverts the bits of every pixel's colour, so doing it twice leaves the screen as it was.
void Invert_block(Rect area);

inline void Horizontal_XOR_line(Point start, int width)
{
    Invert_block({start.x, start.y, width, 1});
}

inline void Vertical_XOR_line(Point start, int height)
{
    Invert_block({start.x, start.y, 1, height});
}

/// Gives each pixel its entry of the table, and marks the area.
void Remap_screen(Rect area, const Color_table& table);

/// Shows a bitmap with its top-left corner at `corner`, each of its pixels as a `cell` of screen pixels.
void Display_block(Const_block_view bitmap, Point corner, Size cell = {1, 1});

/// The same, leaving the screen as it is under the pixels of the transparent colour.
void Display_brush(Const_block_view bitmap, Point corner, Color transparent, Size cell = {1, 1});

/// Copies the screen from `corner` on into a bitmap, whose pixels off the screen stay as they are.
void Read_block(Block_view bitmap, Point corner);

/// How the pixels of a bitmap reach the screen.
struct Bitmap_style {
    enum class Kind { Opaque, Cut_out, Silhouette };

    Kind kind = Kind::Opaque;
    Color transparent = 0;  ///< The colour that a cut-out or a silhouette leaves out.
    Color paint = 0;        ///< The one colour of a silhouette.
};

/// The general form of `Display_block` and `Display_brush`, which also keeps inside `clip`. Returns the area covered.
Rect Display_bitmap(Const_block_view bitmap, Point corner, Size cell, Rect clip, Bitmap_style style);

/// Draws on `display` from now on, with screen pixels of `block` display pixels: one of the eight scalers' sizes.
void Install_backend(Block_view display, Size block);
