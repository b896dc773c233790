/*
 * Gives scripts the palettes and the two drawing colours. The readers push their results straight
 * from the program's own state. `L_SetColor` writes into the main palette at once but merely flags
 * the change, which `L_UpdateScreen` and `L_FinalizePicture` then apply.
 */
#include "core/color/levels.h"
#include "core/color/matching.h"
#include "core/picture/pictures.h"
#include "script/arguments.h"
#include "script/functions.h"
#include "script/run_state.h"

#include <algorithm>

namespace {

// The clamp must come before the cast, which is undefined for a number that a byte cannot hold.
// Fractions are cut off: 254.9 gives 254.
std::uint8_t Component(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

int Read_entry_of(lua_State* lua, const char* function, const Palette& palette)
{
    const Rgb rgb = palette[Arguments(lua, function, 1).index()];
    return Push_results(lua, rgb.red, rgb.green, rgb.blue);
}

/// Takes any number, as an unsigned one of 32 bits. The menu shows the colour when the run ends.
int Choose_color(lua_State* lua, const char* function, Color& color)
{
    // Unlike `index`, this refuses no number for its size. -5 gives 0, 300 gives 44 by its low 8
    // bits, and whatever is above the 32-bit maximum gives 255.
    const double value = std::clamp<double>(Arguments(lua, function, 1).number(), 0, UINT32_MAX);
    color = static_cast<Color>(static_cast<std::uint32_t>(value));
    return 0;
}

}  // namespace

int L_GetColor(lua_State* lua)
{
    return Read_entry_of(lua, "getcolor", Main_palette);
}

int L_GetBackupColor(lua_State* lua)
{
    return Read_entry_of(lua, "getbackupcolor", Main_backups.older().palette);
}

int L_GetSpareColor(lua_State* lua)
{
    return Read_entry_of(lua, "getsparecolor", Spare_palette);
}

int L_SetColor(lua_State* lua)
{
    Arguments arguments(lua, "setcolor", 4);
    const Color index = arguments.index();
    // The braces make the three reads run from left to right, as red, green and blue.
    const Rgb rgb{Component(arguments.integer()), Component(arguments.integer()), Component(arguments.integer())};
    Main_palette[index] = Round_to_RGB_levels(rgb);
    Script_palette_changed = true;
    return 0;
}

int L_MatchColor(lua_State* lua)
{
    Arguments arguments(lua, "matchcolor", 3);
    // Read with `number`, so that a huge component is clamped to 255, where `integer` would raise
    // an error.
    const Rgb rgb{Component(arguments.number()), Component(arguments.number()), Component(arguments.number())};
    return Push_results(lua, Closest_color_any(rgb));
}

int L_GetForeColor(lua_State* lua)
{
    return Push_results(lua, Fore_color);
}

int L_GetBackColor(lua_State* lua)
{
    return Push_results(lua, Back_color);
}

int L_SetForeColor(lua_State* lua)
{
    return Choose_color(lua, "setforecolor", Fore_color);
}

int L_SetBackColor(lua_State* lua)
{
    return Choose_color(lua, "setbackcolor", Back_color);
}

int L_GetTransColor(lua_State* lua)
{
    return Push_results(lua, Main_page().transparent_color);
}

int L_GetSpareTransColor(lua_State* lua)
{
    return Push_results(lua, Spare_page().transparent_color);
}

// The background colour, which is also what the brush readers give for a point outside the brush.
int L_GetBrushTransparentColor(lua_State* lua)
{
    return L_GetBackColor(lua);
}
