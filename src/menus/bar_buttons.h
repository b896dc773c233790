#pragma once

// The button that shows and hides the bars, and the buttons of the tool bar's palette.

/// Hides the tool bar and the layer bar; when both are hidden, brings back those that were shown.
void Button_Toggle_all_toolbars();

/// A popup that shows or hides either bar.
void Button_Toggle_toolbar();

/// The colour follows the pointer over the cells while the button is held.
/// A double click with the left button opens the palette editor.
void Button_Select_forecolor();
void Button_Select_backcolor();

/// Scroll the palette by a column or a row; the fast ones by a page.
void Button_Pal_left();
void Button_Pal_left_fast();
void Button_Pal_right();
void Button_Pal_right_fast();
