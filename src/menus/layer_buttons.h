#pragma once

// The buttons of the layer bar. Whatever changes the picture takes an undo step, and what cannot be done takes none.

/// The window of the transparent colour.
void Button_Layer_menu();

/// Between the back colour and the layers' transparent colour.
void Button_Layer_get_transparent();
void Button_Layer_set_transparent();

/// These act on the current layer.
void Button_Layer_merge();
void Button_Layer_add();
void Button_Layer_remove();
void Button_Layer_up();
void Button_Layer_down();

/// These act on the layer whose button is nearest to the pointer.
void Button_Layer_select();
void Button_Layer_toggle();

/// Selecting makes a layer current and visible. Toggling shows or hides it; for the current layer, all the others.
enum class Layer_switch { Select, Toggle };

/// Does nothing for a layer that the picture lacks. The cursor is on the screen before and after.
void Switch_to_layer(int layer, Layer_switch mode);
