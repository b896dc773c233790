#pragma once

#include <array>

/// The clickable areas of the three bars. Shortcut ids and help chapters follow these numbers.
enum class Menu_button_id {
    // The status bar.
    Hide,
    // The layer bar.
    Layer_menu,
    Layer_color,
    Layer_merge,
    Layer_add,
    Layer_remove,
    Layer_up,
    Layer_down,
    Layer_select,
    // The tool bar.
    Paintbrush,
    Adjust,
    Draw,
    Curves,
    Lines,
    Airbrush,
    Fill,
    Polygons,
    Filled_polygons,
    Rectangles,
    Filled_rectangles,
    Circles,
    Filled_circles,
    Gradient_rectangle,
    Gradient_circles,
    Brush,
    Lasso,
    Brush_effects,
    Effects,
    Text,
    Magnifier,
    Colorpicker,
    Resolution,
    Page,
    Save,
    Load,
    Settings,
    Clear,
    Help,
    Undo,
    Kill,
    Quit,
    Palette_editor,
    Palette_back,
    Palette_forward,
    Choose_color,
};

constexpr int Menu_button_count = static_cast<int>(Menu_button_id::Choose_color) + 1;

inline constexpr auto All_menu_buttons = [] {
    std::array<Menu_button_id, Menu_button_count> ids{};
    for (int number = 0; number < Menu_button_count; ++number) ids[number] = static_cast<Menu_button_id>(number);
    return ids;
}();

/// The mouse buttons, as bits of `Mouse_K` and as the side of a control that was clicked.
enum Mouse_button { No_button = 0, Left_button = 1, Right_button = 2 };
