/*
 * Reads text and function arguments and words the refusals. The readers step `position_` forward
 * before they check, so a refusal names the argument at fault, and all refusals end in the one
 * raise that never returns.
 */
#include "script/arguments.h"

#include "core/text.h"

#include <cmath>
#include <cstdlib>

void Raise_script_error(lua_State* lua, const std::string& message)
{
    luaL_error(lua, "%s", message.c_str());
    std::abort();  // Not reached, which Lua's header does not say.
}

const char* Arguments::text()
{
    // Lua turns a number into a string in its own stack slot, which then holds the bytes given
    // back.
    if (!lua_isstring(lua_, ++position_)) refuse("is not a string");
    return lua_tostring(lua_, position_);
}

int Arguments::function()
{
    if (!lua_isfunction(lua_, ++position_)) refuse("is not a function");
    return position_;
}

void Arguments::refuse_count(int expected) const
{
    Raise_script_error(lua_, Format("%s: Expected %d arguments, but found %d.", function_, expected, lua_gettop(lua_)));
}

// Works out anew why `number` turned the value down. The last case needs no test, since what is
// left can only be above the maximum.
void Arguments::refuse_number(double minimum, double maximum) const
{
    const double value = lua_tonumber(lua_, position_);
    if (!lua_isnumber(lua_, position_) || std::isnan(value)) refuse("is not a number");
    if (value < minimum) refuse(Format("was too small, it had value of %f and minimum should be %f", value, minimum));
    refuse(Format("was too big, it had value of %f and maximum should be %f", value, maximum));
}

void Arguments::refuse(const std::string& complaint) const
{
    Raise_script_error(lua_, Format("%s: Argument %d %s.", function_, position_, complaint.c_str()));
}
