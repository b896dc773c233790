/*
 * Gives scripts their ways to talk with the user: a status text, waits and boxes. Each function
 * takes its arguments from the Lua stack and returns the number of results that it has pushed. The
 * waits share `Poll_for`, which keeps reading input while the time passes. The boxes first apply
 * the script's palette changes, so that they appear in its current colours.
 */
#include "core/clock.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/status_bar.h"
#include "screen/window/message_boxes.h"
#include "script/arguments.h"
#include "script/boxes.h"
#include "script/functions.h"
#include "script/run_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int Longest_status_message = 24;

// In seconds.
constexpr double Longest_plain_wait = 10;
constexpr double Longest_timed_wait = 2'000'000;  ///< 23 days, which is about as far ahead as ticks can be compared.

/// Polls at least once, and until the time is up or `ends_wait(whether anything happened)` says so. Tells which.
bool Poll_for(double seconds, auto&& ends_wait)
{
    const auto duration = static_cast<float>(std::min(seconds, Longest_timed_wait));
    // 1.5 seconds put the deadline 1500 ticks ahead.
    const Ticks deadline = Current_ticks() + static_cast<Ticks>(duration * 1000);
    do {
        // A wait of zero seconds polls without the idle delay, so a script that looks at the input
        // in its own loop is not slowed down.
        if (ends_wait(Poll_input(duration == 0 ? 0 : Idle_poll_delay))) return true;
    } while (!Has_passed(deadline));
    return false;
}

}  // namespace

int L_StatusMessage(lua_State* lua)
{
    const std::string_view text = Arguments(lua, "statusmessage", 1).text();
    const Cursor_lifted lifted;
    Print_in_status_bar(text.substr(0, Longest_status_message), 0);
    return 0;
}

int L_Wait(lua_State* lua)
{
    Poll_for(Arguments(lua, "wait", 1).number(0, Longest_plain_wait), [](bool) { return false; });
    return 0;
}

int L_WaitBreak(lua_State* lua)
{
    const double seconds = Arguments(lua, "waitbreak", 1).number(0);
    const bool cancelled = Poll_for(seconds, [](bool) { return Key == Platform_cancel_key; });
    // These are numbers, and Lua takes 0 for true, so a script has to compare the result with 1.
    return Push_results(lua, cancelled ? 1 : 0);
}

int L_WaitInput(lua_State* lua)
{
    const double seconds = Arguments(lua, "waitinput", 1).number(0);
    lua_pushboolean(lua, Poll_for(seconds, [](bool active) { return active; }));

    // A script need not know which button that is on this machine.
    if (Key == Platform_cancel_key) Key = SDLK_ESCAPE;
    // The key is cleared as it is handed over, so the next wait does not report it again. With the
    // boolean pushed above, there are five results.
    return 1 + Push_results(lua, std::exchange(Key, No_key), Mouse_X, Mouse_Y, Mouse_K);
}

int L_MessageBox(lua_State* lua)
{
    const int count = lua_gettop(lua);
    if (count != 1 && count != 2) Raise_script_error(lua, "messagebox: Needs one or two arguments.");

    Arguments arguments(lua, "messagebox");
    // Arguments are read in order, so the title must come first. A single argument is the text.
    const char* title = count == 2 ? arguments.text() : "Script message";
    const char* text = arguments.text();
    Apply_script_palette_changes();
    Show_text_message(title, text);
    return 0;
}

int L_SelectBox(lua_State* lua)
{
    const int count = lua_gettop(lua);
    if (count < 2) Raise_script_error(lua, "selectbox: Less than 2 arguments");
    // A title and pairs of label and function make an odd count: 5 arguments are 2 choices.
    if (count % 2 == 0) Raise_script_error(lua, "selectbox: Wrong number of arguments");

    Arguments arguments(lua, "selectbox");
    const char* title = arguments.text();
    std::vector<std::string_view> labels;
    std::vector<int> functions;
    for (int choice = 0; choice < count / 2; ++choice) {
        labels.emplace_back(arguments.text());
        functions.push_back(arguments.function());
    }

    Apply_script_palette_changes();
    if (const std::optional<int> chosen = Run_select_box(title, labels)) {
        // `functions` holds stack positions. The chosen function is copied to the top, where
        // `lua_call` expects it.
        lua_pushvalue(lua, functions[*chosen]);
        lua_call(lua, 0, 0);
    }
    return 0;
}

int L_InputBox(lua_State* lua)
{
    constexpr int arguments_per_setting = 5;
    const int after_title = lua_gettop(lua) - 1;
    const int count = after_title / arguments_per_setting;
    if (count < 1) Raise_script_error(lua, "inputbox: Less than 6 arguments");
    // 16 arguments leave 15 after the title, which are 3 settings. With 15, the remaining 14 do
    // not divide by 5.
    if (after_title % arguments_per_setting != 0) Raise_script_error(lua, "inputbox: Wrong number of arguments");
    if (count > Max_input_settings) Raise_script_error(lua, "inputbox: Too many settings, limit reached");

    Arguments arguments(lua, "inputbox");
    const char* title = arguments.text();
    std::vector<Input_setting> settings(count);
    for (Input_setting& setting : settings) {
        // A braced list is evaluated from left to right, so each member gets the next argument.
        setting = {.label = arguments.text(),
                   .value = arguments.number(),
                   .minimum = arguments.number(),
                   .maximum = arguments.number(),
                   .decimals = arguments.number(-Max_input_decimals, Max_input_decimals)};
    }

    Apply_script_palette_changes();
    lua_pushboolean(lua, Run_input_box(title, settings));
    // The values are returned whatever the answer was, so 3 settings always give 4 results.
    for (const Input_setting& setting : settings) lua_pushnumber(lua, setting.value);
    return 1 + count;
}
