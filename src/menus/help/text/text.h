#pragma once

// The text of the help. Each chapter begins with a line break that does not count; after that, a line of the source
// is a line on the screen, of at most 44 characters.
//
//   # TITLE      A title of at most 22 capitals, which takes two lines. Dialogs open the help at these.
//   * HEADING    A line in bold.
//   {Zoom in}    The current keys of the shortcut with that label; at most one in a line.
//   ^            The degree sign.

namespace Help_text {

// general.cpp
extern const char About[];
extern const char License[];
extern const char Shortcuts[];
extern const char Credits[];

// layers.cpp
extern const char Hide[];
extern const char Layer_menu[];
extern const char Layer_color[];
extern const char Layer_merge[];
extern const char Layer_add[];
extern const char Layer_remove[];
extern const char Layer_up[];
extern const char Layer_down[];
extern const char Layer_select[];

// tools.cpp
extern const char Paintbrush[];
extern const char Adjust[];
extern const char Draw[];
extern const char Curves[];
extern const char Lines[];
extern const char Airbrush[];
extern const char Fill[];
extern const char Polygons[];
extern const char Filled_polygons[];
extern const char Rectangles[];
extern const char Filled_rectangles[];
extern const char Circles[];
extern const char Filled_circles[];
extern const char Gradient_rectangle[];
extern const char Gradient_circles[];
extern const char Text[];
extern const char Magnifier[];
extern const char Colorpicker[];

// brushes.cpp
extern const char Brush[];
extern const char Lasso[];
extern const char Brush_effects[];

// drawing_modes.cpp
extern const char Effects[];

// pictures.cpp
extern const char Resolution[];
extern const char Page[];
extern const char Save[];
extern const char Load[];
extern const char Clear[];
extern const char Undo[];
extern const char Kill[];
extern const char Quit[];

// palette.cpp
extern const char Palette_editor[];
extern const char Palette_scroll[];
extern const char Choose_color[];

// settings.cpp
extern const char Settings[];
extern const char Help[];
extern const char Detailed_settings[];

}  // namespace Help_text
