#include "script/runner.h"

#include "core/error.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/scoped.h"
#include "core/settings/binary_settings.h"
#include "draw/brush.h"
#include "draw/paintbrush_choice.h"
#include "screen/cursor.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/window/message_boxes.h"
#include "script/functions.h"
#include "script/run_state.h"

#include <lua.hpp>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

using Interpreter = std::unique_ptr<lua_State, Released_by<lua_close>>;

constexpr const char* Error_title = "Error!";

std::string Last_script_path;

/// Null when memory is short.
Interpreter Open_interpreter()
{
    // Lua reads this as it opens its libraries.
    setenv("LUA_PATH", Join_directory_and_name(Data_directory, "scripts/libs/?.lua").c_str(), 1);

    const auto furnish = [](lua_State* lua) {
        Register_script_functions(lua);
        luaL_openlibs(lua);
        return 0;
    };
    Interpreter lua(luaL_newstate());
    if (lua && lua_cpcall(lua.get(), furnish, nullptr) != 0) lua.reset();
    return lua;
}

/// A script may raise any value, and not every one is a text.
void Show_lua_error(lua_State* lua, const char* title, const char* warning_without_text)
{
    const char* text = lua_gettop(lua) > 0 ? lua_tostring(lua, -1) : nullptr;
    text ? Show_text_message(title, text) : Show_warning(warning_without_text);
}

void Interpret(const std::string& path)
{
    const At_scope_exit forget_brush([] { Script_brush_backup = {}; });
    // Closing the interpreter runs the script's finalizers, which may still draw. So it is over when this returns.
    const Interpreter lua = Open_interpreter();

    if (!lua || !Fits_in_memory([] { Script_brush_backup = Brush; })) {
        Show_text_message(Error_title, Out_of_memory_message);
    } else if (luaL_loadfile(lua.get(), path.c_str()) != 0) {
        Show_lua_error(lua.get(), Error_title, "Unknown error loading script!");
    } else if (lua_pcall(lua.get(), 0, 0, 0) != 0) {
        Apply_script_palette_changes();
        Show_lua_error(lua.get(), "Error running script", "Unknown error running script!");
    }
}

/// Runs the script inside the undo step that was taken for it, and then shows all that it has changed.
void Run_as_modification(const std::string& path)
{
    const Color script_saved_fore_color = Fore_color;
    Script_palette_changed = false;
    Script_brush_changed = false;
    Interpret(path);

    const Cursor_lifted lifted;
    Apply_script_palette_changes();
    Finish_modification();
    Clear_status_text();
    if (Script_brush_changed) {
        Copy_block_between_buffers(Brush.view(), Brush_original_pixels.view());
        Select_paintbrush_shape(Paintbrush_kind::Color_brush);
    }
    Redraw_picture_area();

    if (Fore_color != script_saved_fore_color) Scroll_palette_to_fore_color();
    // The menu may have been drawn at any time of the run, so there is no telling which colours it marks.
    Draw_menu_palette();
    Draw_color_indicator();
}

}  // namespace

void Run_script_file(const std::string& path)
{
    // A relative path would lead elsewhere after the change of directory.
    Last_script_path = path.starts_with('/') ? path : Join_directory_and_name(Working_directory(), path);
    const std::optional<std::string> directory = Copy_directory_part_of_path(Last_script_path);
    if (directory && chdir(directory->c_str()) != 0) Trace("Cannot enter the script's directory");

    const Busy_cursor busy;

    if (Backup_current_layer()) {
        Run_as_modification(Last_script_path);
    } else {
        Show_text_message(Error_title, Out_of_memory_message);
    }
}

void Repeat_last_script()
{
    Last_script_path.empty() ? Show_warning("No script to repeat.") : Run_script_file(Last_script_path);
}

void Run_bound_script(int slot)
{
    if (slot >= 0 && slot < Script_slot_count && !Bound_script[slot].empty()) Run_script_file(Bound_script[slot]);
}
