/*
 * Shows a window of figures about the program, the memory, the disk and the picture. Button_Stats
 * builds the window and has Print_figures fill it once, before the window runs, so the figures do
 * not change while it is open. Byte counts go through In_handy_unit, which picks a unit that keeps
 * the number readable without decimals.
 */
#include "menus/help/statistics.h"

#include "core/input/shortcuts.h"
#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "core/system.h"
#include "core/text.h"
#include "core/version.h"
#include "draw/text/font_list.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/dialog.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

namespace {

struct Amount {
    unsigned long long count;
    int unit;  ///< The number of a `Byte_unit`.
};

// Starts at the largest unit and goes down while the amount is not more than 100 of the current
// one. With gigabytes as the largest, 5 gigabytes is too few for that unit and comes out as 5120
// megabytes. The smallest unit is the floor, so there the count may be under 100, or even 0.
Amount In_handy_unit(std::uint64_t bytes, Byte_unit smallest, Byte_unit largest)
{
    // A unit is 1024 of the one below, so shifting by 10 bits for each step converts between bytes
    // and units. The 100 is widened to 64 bits before its shift, because 100 gigabytes does not
    // fit in 32.
    constexpr int bits_per_unit = 10;
    int unit = Number_of(largest);
    while (unit > Number_of(smallest) && bytes <= std::uint64_t{100} << bits_per_unit * unit) --unit;
    // The shift drops the remainder, so amounts are rounded down.
    return {bytes >> bits_per_unit * unit, unit};
}

std::string Describe_pages()
{
    const Amount memory = In_handy_unit(Stats_pages_memory, Byte_unit::Kilobytes, Byte_unit::Gigabytes);
    // The unit number picks the letter. The blank at index 0 only fills the place of plain bytes,
    // which cannot come up because kilobytes are the smallest unit asked for. Three pages of 200
    // kilobytes in total read "3 (200 Kb)".
    return Format("%d (%llu %cb)", Stats_pages_number, memory.count, " KMG"[memory.unit]);
}

void Print_figures()
{
    // The value is printed on the row of its label, at its own x. A heading such as "Picture
    // info.:" leaves out the last two members, which gives it an empty value.
    struct Figure {
        Point at;
        std::string label;
        int value_x;
        std::string value;
    };
    // Working space that the tally of colors asks for. Only the total that it returns is printed.
    Color_counts counts{};
    const Figure figures[]{
        {{10, 19}, "Program version:", 146, Format("%s.%s", Program_version, Source_revision)},
        {{10, 35}, "Build options:", 146, TrueType_available ? "TTF fonts" : "no TTF fonts"},
        {{10, 51}, "Free memory: ", 114, Describe_byte_count(Free_memory_bytes(), Byte_unit::Megabytes)},
        {{10, 59}, "Used memory pages: ", 162, Describe_pages()},
        {{10, 67},
         Format("Free space on %.1s:", Main_current_directory.c_str()),
         146,
         Describe_byte_count(Free_disk_bytes(Main_current_directory), Byte_unit::Gigabytes)},
        {{10, 83}, "Picture info.:"},
        {{18, 91}, "Dimensions :", 122, Format("%dx%d", Main_image_width, Main_image_height)},
        {{18, 99}, "Colors used:", 122, std::to_string(Tally_colors_in_all_layers(counts))},
        {{10, 115}, "Resolution:", 106, Format("%dx%d", Screen_width, Screen_height)},
    };
    for (const Figure& figure : figures) {
        Window_print(figure.at, figure.label, MC_White, MC_Black);
        Window_print({figure.value_x, figure.at.y}, figure.value, MC_Light, MC_Black);
    }
}

}  // namespace

std::string Describe_byte_count(std::uint64_t bytes, Byte_unit largest)
{
    // Indexed by the number of a Byte_unit, so the names must keep the order of that enumeration.
    // For 200000 bytes with megabytes as the largest unit, the result is "195 Kilobytes".
    constexpr const char* names[]{"bytes", "Kilobytes", "Megabytes", "Gigabytes"};
    const Amount amount = In_handy_unit(bytes, Byte_unit::Bytes, largest);
    return Format("%llu %s", amount.count, names[amount.unit]);
}

void Button_Stats()
{
    const Cursor_lifted lifted;
    Open_titled_window({310, 174}, "Statistics");
    Window_draw_sunken_frame({8, 17, 294, 132});
    Window_fill_rectangle({9, 18, 292, 130}, MC_Black);
    Add_cancel_button({120, 153, 70, 14}, "OK");
    Print_figures();

    Run_window([](int) {
        // The shortcut that stands for a right click on the help button closes the window as well.
        if (Key == SDLK_RETURN || Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Help, Right_button))) {
            End_dialog(Dialog_answer::Confirmed);
        }
    });
    Release_menu_button(Menu_button_id::Help);
}
