#pragma once

// The actions of the buttons that work on whole pages. They expect the cursor to be on the screen.

void Button_Undo();
void Button_Redo();

/// Drops the current page from the history, after asking.
void Button_Kill();

/// Fill the current layer: with the transparent colour, or with the back colour.
void Button_Clear();
void Button_Clear_with_backcolor();

/// Exchanges the main and the spare picture, each with its view.
void Button_Page();
