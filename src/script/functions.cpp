/*
 * Makes the script functions callable from Lua by name. The table pairs a global name with a
 * `Guarded` instance of the function, and `Register_script_functions` hands the pairs to the
 * interpreter. A call thus goes through the guard, which passes the result count on or turns a
 * lack of memory into a script error.
 */
#include "script/functions.h"

#include "core/error.h"
#include "screen/window/window.h"
#include "script/arguments.h"
#include "script/run_state.h"

namespace {

/// Turns a lack of memory into an error of the script, since the interpreter knows no exceptions but its own.
template <Script_function* Function>
int Guarded(lua_State* lua)
{
    // Handed to Lua only when the function ran to its end, so it always matches what was pushed.
    int result_count = 0;
    if (Fits_in_memory([&] { result_count = Function(lua); })) return result_count;

    // Memory may run out while a box is open. The windows have to be closed first, because
    // `luaL_error` does not return and nothing after it would run.
    Close_all_windows();
    return luaL_error(lua, "%s", Out_of_memory_message);
}

// Lua takes plain function pointers, which carry no data, so the wrapped function is a template
// argument and gets a guard of its own. A new function needs its declaration in the header and a
// row here. The table has no closing null row, since it is walked as an array and not by
// `luaL_setfuncs`.
constexpr luaL_Reg Script_functions[]{
    {"putbrushpixel", Guarded<L_PutBrushPixel>},
    {"putpicturepixel", Guarded<L_PutPicturePixel>},
    {"drawline", Guarded<L_DrawLine>},
    {"drawfilledrect", Guarded<L_DrawFilledRect>},
    {"drawcircle", Guarded<L_DrawCircle>},
    {"drawdisk", Guarded<L_DrawDisk>},
    {"getbrushpixel", Guarded<L_GetBrushPixel>},
    {"getbrushbackuppixel", Guarded<L_GetBrushBackupPixel>},
    {"getpicturepixel", Guarded<L_GetPicturePixel>},
    {"getlayerpixel", Guarded<L_GetLayerPixel>},
    {"getbackuppixel", Guarded<L_GetBackupPixel>},
    {"getsparelayerpixel", Guarded<L_GetSpareLayerPixel>},
    {"getsparepicturepixel", Guarded<L_GetSparePicturePixel>},
    {"setbrushsize", Guarded<L_SetBrushSize>},
    {"setpicturesize", Guarded<L_SetPictureSize>},
    {"getbrushsize", Guarded<L_GetBrushSize>},
    {"getpicturesize", Guarded<L_GetPictureSize>},
    {"getsparepicturesize", Guarded<L_GetSparePictureSize>},
    {"setcolor", Guarded<L_SetColor>},
    {"setforecolor", Guarded<L_SetForeColor>},
    {"setbackcolor", Guarded<L_SetBackColor>},
    {"getcolor", Guarded<L_GetColor>},
    {"getbackupcolor", Guarded<L_GetBackupColor>},
    {"getbrushtransparentcolor", Guarded<L_GetBrushTransparentColor>},
    {"getsparecolor", Guarded<L_GetSpareColor>},
    {"getsparetranscolor", Guarded<L_GetSpareTransColor>},
    {"getforecolor", Guarded<L_GetForeColor>},
    {"getbackcolor", Guarded<L_GetBackColor>},
    {"gettranscolor", Guarded<L_GetTransColor>},
    {"matchcolor", Guarded<L_MatchColor>},
    {"inputbox", Guarded<L_InputBox>},
    {"messagebox", Guarded<L_MessageBox>},
    {"statusmessage", Guarded<L_StatusMessage>},
    {"selectbox", Guarded<L_SelectBox>},
    {"clearpicture", Guarded<L_ClearPicture>},
    {"wait", Guarded<L_Wait>},
    {"waitbreak", Guarded<L_WaitBreak>},
    {"waitinput", Guarded<L_WaitInput>},
    {"updatescreen", Guarded<L_UpdateScreen>},
    {"finalizepicture", Guarded<L_FinalizePicture>},
};

}  // namespace

// `lua_register` sets a global, so of two rows with one name the later would win. Scripts can call
// the functions only after this has run.
void Register_script_functions(lua_State* lua)
{
    for (const luaL_Reg& function : Script_functions) lua_register(lua, function.name, function.func);
}
