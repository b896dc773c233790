#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

/// Ends the script with this message, after the place of the call. Lua is built as C++, so destructors run.
[[noreturn]] void Raise_script_error(lua_State* lua, const std::string& message);

/// Takes the arguments of a script function one after the other, and raises the error of the first bad one.
/// Each is taken in a statement of its own or inside braces, since a call evaluates its arguments in any order.
class Arguments {
public:
    static constexpr double Unbounded = std::numeric_limits<double>::infinity();

    /// For a function that counts its arguments itself.
    Arguments(lua_State* lua, const char* function) : lua_(lua), function_(function) {}
    Arguments(lua_State* lua, const char* function, int count) : Arguments(lua, function)
    {
        if (lua_gettop(lua) != count) refuse_count(count);
    }

    /// A number or a numeric string, and never NaN.
    double number(double minimum = -Unbounded, double maximum = Unbounded)
    {
        // Whatever is no number converts to 0, so most arguments need only one question to the interpreter.
        const double value = lua_tonumber(lua_, ++position_);
        if (value >= minimum && value <= maximum && (value != 0 || lua_isnumber(lua_, position_))) return value;
        refuse_number(minimum, maximum);
    }
    /// Truncated toward zero.
    int integer(int minimum = INT32_MIN, int maximum = INT32_MAX) { return static_cast<int>(number(minimum, maximum)); }
    Point point() { return {integer(), integer()}; }
    Size size(int longest_side) { return {integer(1, longest_side), integer(1, longest_side)}; }
    /// A colour to write into the picture: the low 8 bits of an integer, so that -1 is 255.
    Color paint() { return static_cast<Color>(integer()); }
    /// Any other colour: the same, except that a negative one is 0.
    Color index() { return static_cast<Color>(std::max(0, integer())); }

    /// A string or a number, up to its first zero byte. It lasts as long as the call.
    const char* text();
    /// Gives the place of a function on the interpreter's stack.
    int function();

private:
    [[noreturn]] void refuse_count(int expected) const;
    [[noreturn]] void refuse_number(double minimum, double maximum) const;
    [[noreturn]] void refuse(const std::string& complaint) const;

    lua_State* lua_;
    const char* function_;
    int position_ = 0;  ///< Of the argument taken last, from 1.
};

/// Pushes whole numbers as the results of a script function, and gives their count for it to return.
int Push_results(lua_State* lua, auto... values)
{
    (lua_pushinteger(lua, values), ...);
    return sizeof...(values);
}
