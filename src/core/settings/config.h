#pragma once

#include "core/color/palette.h"
#include "core/enum_array.h"
#include "core/geometry.h"

#include <array>
#include <string>

enum class Cursor_look { Solid, Transparent, Thin };
enum class Coordinates_mode { Absolute, Relative };
enum class Quick_search_scope { All, Files, Directories };

/// Which size of a loaded picture chooses the video mode: that of the screen it was made on, or its own.
enum class Resolution_source { Internal = 1, Real = 2 };

constexpr const char* Default_skin_file = "skin_Tarvex.png";
constexpr const char* Default_font_file = "font_Tarvex.png";

constexpr Point No_window_position{9999, 9999};

constexpr int Bookmark_count = 4;
constexpr int Bookmark_label_length = 8;

/// The settings of the text settings file; a field is spelt like its key. An optional key that the file lacks has the
/// value that the field starts with.
struct Config_record {
    // The pointer.
    int X_sensitivity = 1;  ///< 1 to 4; only kept and written back.
    int Y_sensitivity = 1;
    Cursor_look Cursor_aspect = Cursor_look::Solid;
    int Merge_movement = 100;      ///< How many waiting pointer moves are merged into one.
    int Double_click_speed = 500;  ///< The longest gap, in milliseconds.
    int Double_key_speed = 500;    ///< The longest gap, in milliseconds.
    int Swap_buttons = 0;          ///< The modifier bit whose key exchanges the mouse buttons; 0 for none.
    bool Right_click_colorpick = false;
    bool Allow_multi_shortcuts = false;  ///< One key may serve several shortcuts.

    // The interface.
    std::string Skin_file = Default_skin_file;  ///< In the skins folder.
    std::string Font_file = Default_font_file;  ///< In the skins folder.
    Rgb Menu_black{0, 0, 0};  ///< These four are only kept: the interface has the colours of its skin.
    Rgb Dark_color{85, 85, 85};
    Rgb Light_color{170, 170, 170};
    Rgb Menu_white{255, 255, 255};
    int Menu_ratio = 0;                    ///< 0 unscaled, 1 as large as fits, 2 moderate; -2 to -4 that fixed factor.
    int Gauges_scrolling_speed_Left = 10;  ///< The repeat delay of a scroller under either button, 1 to 255.
    int Gauges_scrolling_speed_Right = 3;
    int Palette_cells_X = 8;  ///< The columns and rows wanted in the tool bar's palette.
    int Palette_cells_Y = 8;
    bool Palette_vertical = false;
    bool Separate_colors = false;  ///< Lines between the palette's cells.
    bool Opening_message = false;
    bool Auto_nb_colors_used = false;
    int Default_video_mode = 0;  ///< An index into `Video_mode`.
    Point Window_position = No_window_position;

    // The file selector.
    bool Show_hidden_files = false;
    bool Show_hidden_directories = false;
    int Preview_delay = 8;  ///< In units of the delay timer, 1 to 256.
    bool Maximize_preview = false;
    Quick_search_scope Find_file_fast = Quick_search_scope::All;
    std::array<std::string, Bookmark_count> Bookmark_label;
    std::array<std::string, Bookmark_count> Bookmark_directory;  ///< Empty for a bookmark that is not set.
    std::string Scripts_directory;

    // Loading and saving.
    bool Auto_set_resolution = false;  ///< Loading a picture switches to a video mode that fits it.
    Resolution_source Set_resolution_according_to = Resolution_source::Internal;
    bool Clear_palette = false;  ///< Loading blackens the entries that the file does not define.
    bool Safety_colors = false;  ///< Loading a picture of few colours puts the menu's into unused entries.
    bool Backup = false;         ///< Saving over a file keeps the old one.
    bool Save_screen_size_in_GIF = false;
    bool Auto_save = false;  ///< Both settings files are written at shut-down.

    // Drawing.
    int Undo_pages = 20;              ///< 1 to 99.
    int Vertices_per_polygon = 1024;  ///< The most, 2 to 16384.
    Coordinates_mode Coordinates = Coordinates_mode::Relative;
    bool Draw_limits = false;        ///< The picture's edges are marked in the view.
    bool Adjust_brush_pick = false;  ///< On the grid, a grabbed brush leaves out its last row and column.
    bool Fast_zoom = false;          ///< The magnifier opens at once round the pointer.
    bool FX_feedback = true;         ///< Effects read the layer as it is being painted.
    bool Clear_with_stencil = false;
    bool Auto_discontinuous = false;  ///< A new brush switches freehand drawing to its discontinuous mode.
    bool Sync_views = true;           ///< Pictures of one size share their view.
    Color Grid_XOR_color = 255;

    friend bool operator==(const Config_record&, const Config_record&) = default;
};

extern Config_record Config;

// The text settings file also keeps the scaler and which bars are shown.

/// How many display pixels make one screen pixel.
enum class Pixel_scaler { Simple, Wide, Tall, Double, Triple, Wide2, Tall2, Quadruple };
constexpr int Pixel_scaler_count = Number_of(Pixel_scaler::Quadruple) + 1;

constexpr Enum_array<Pixel_scaler, Size, Pixel_scaler_count> Scaler_pixel_size{
    {{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 2}, {2, 4}, {4, 4}}}};

extern Pixel_scaler Pixel_ratio;

/// From the bottom of the screen upwards.
enum class Menu_bar_id { Status, Layers, Tools };
constexpr int Menu_bar_count = Number_of(Menu_bar_id::Tools) + 1;

extern Enum_array<Menu_bar_id, bool, Menu_bar_count> Menu_bar_visible;
