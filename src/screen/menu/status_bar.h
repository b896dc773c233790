#pragma once

#include "core/color/palette.h"

#include <string_view>

// The line of text at the bottom of the screen. Callers erase the cursor when it may lie over it.

/// The columns of a tooltip and of the coordinates, from the line's first one.
constexpr int Status_text_columns = 24;

/// What was last found under a colour-picking tool; -1 before the first pick.
extern int Colorpicker_color;

/// Prints from that character column on. A text that the line already shows is not sent to the display again,
/// so a handler may print in every pass of the main loop.
void Print_in_status_bar(std::string_view text, int column);

/// Blanks the columns that tooltips and coordinates use.
void Clear_status_text();

/// Prints the labels that `Print_coordinates` fills in, with or without the brackets for a picked colour.
void Print_coordinate_labels(bool with_color);

/// The same, with the brackets when the current tool picks or replaces a colour.
void Print_coordinate_labels();

/// Prints the paintbrush's position, and the colour there when the tool picks one. It is the default handler of every
/// operation.
void Print_coordinates();

/// Sets `Colorpicker_color`, which is 0 outside the picture, and prints it with the position if the menu shows.
void Pick_color_under_paintbrush();

/// Prints the colour's number and components.
void Show_palette_color_tooltip(Color color);

/// Prints the main picture's name at the right end of the line. Marks nothing for update.
void Print_filename_in_status_bar();

/// Draws whatever the status line says while the pointer rests where it is, over a freshly drawn bar.
void Draw_status_line();
