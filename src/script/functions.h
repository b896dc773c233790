#pragma once

struct lua_State;

// The functions that scripts call; docs/scripting.md says what each does. They run with the cursor on the screen.

/// Takes its arguments from the interpreter's stack, pushes its results, and returns their count.
using Script_function = int(lua_State* lua);

// The pictures.
Script_function L_GetPictureSize, L_GetSparePictureSize, L_SetPictureSize;
Script_function L_GetPicturePixel, L_GetLayerPixel, L_GetBackupPixel, L_GetSparePicturePixel, L_GetSpareLayerPixel;
Script_function L_PutPicturePixel, L_DrawLine, L_DrawCircle, L_DrawFilledRect, L_DrawDisk, L_ClearPicture;
Script_function L_UpdateScreen, L_FinalizePicture;

// The brush.
Script_function L_GetBrushSize, L_SetBrushSize, L_GetBrushPixel, L_GetBrushBackupPixel, L_PutBrushPixel;

// Colours.
Script_function L_GetColor, L_GetBackupColor, L_GetSpareColor, L_SetColor, L_MatchColor;
Script_function L_GetForeColor, L_GetBackColor, L_SetForeColor, L_SetBackColor;
Script_function L_GetTransColor, L_GetSpareTransColor, L_GetBrushTransparentColor;

// The user.
Script_function L_StatusMessage, L_MessageBox, L_SelectBox, L_InputBox, L_Wait, L_WaitBreak, L_WaitInput;

/// Makes all of them globals of the interpreter.
void Register_script_functions(lua_State* lua);
