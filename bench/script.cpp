/*
 * Times a Lua loop over every pixel with the real pixel functions against the same loop with
 * functions that do nothing. The interpreter's own work is in both times, so the ratio shows what
 * the real functions add to it.
 */
#include "harness.h"

#include "core/picture/pictures.h"
#include "script/functions.h"

#include <lua.hpp>

#include <cstdlib>

namespace {

// Inverting twice restores the picture, so repeated runs keep meeting the same two states.
constexpr const char* Invert_picture = R"(
    local width, height = getpicturesize()
    for y = 0, height - 1 do
        for x = 0, width - 1 do putpicturepixel(x, y, 255 - getpicturepixel(x, y)) end
    end)";

lua_State* New_interpreter()
{
    lua_State* lua = luaL_newstate();
    Register_script_functions(lua);
    return lua;
}

Work Loop_in(lua_State* lua)
{
    return [lua] {
        // Compiles the text anew in every run, on both sides alike. An error in the script gives a
        // nonzero result.
        if (luaL_dostring(lua, Invert_picture)) std::abort();
    };
}

}  // namespace

int main()
{
    if (!Init_main_and_spare_pages({320, 240})) std::abort();

    // The reader does nothing either: its result is its last argument, which is on the stack already.
    lua_State* hollow = New_interpreter();
    // Replaces the global function that `New_interpreter` has just registered, so this has to come
    // after it.
    lua_register(hollow, "getpicturepixel", [](lua_State*) { return 1; });
    lua_register(hollow, "putpicturepixel", [](lua_State*) { return 0; });

    const Comparison comparison{"Script that reads and writes every pixel / the same with empty functions",
                                Loop_in(New_interpreter()), Loop_in(hollow), 2};
    Compare({&comparison, 1});
}
