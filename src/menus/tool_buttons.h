#pragma once

// The actions of the buttons that choose a tool. A `Button_Unselect_` action runs with the cursor erased,
// and every other one with the cursor on the screen.

void Button_Adjust();
void Button_Airbrush();
void Button_polygon();
void Button_Polyform();
void Button_Polyfill();
void Button_Filled_polyform();
void Button_Empty_rectangle();
void Button_Filled_rectangle();
void Button_Empty_circle();
void Button_Empty_ellipse();
void Button_Filled_circle();
void Button_Filled_ellipse();
void Button_Grad_rectangle();
void Button_Grad_circle();
void Button_Grad_ellipse();

// These three buttons remember a mode, which a right click steps on.
void Button_Draw();
void Button_Draw_switch_mode();
void Button_Lines();
void Button_Lines_switch_mode();
void Button_Curves();
void Button_Curves_switch_mode();

void Button_Fill();
void Button_Replace();
void Button_Unselect_fill();

// The tools that interrupt another one. A second press gives that one back.
void Button_Brush();
void Button_Unselect_brush();
void Button_Lasso();
void Button_Unselect_lasso();
void Button_Colorpicker();
void Button_Unselect_colorpicker();
void Button_Magnify();
void Button_Unselect_magnifier();

/// Paint with the brush that was grabbed last: in its own colours, or as a shape of one colour.
void Button_Restore_brush();
void Button_Brush_monochrome();

void Button_Invert_foreback();

/// Offers the zoom factors while the mouse button is held.
void Button_Magnify_menu();
