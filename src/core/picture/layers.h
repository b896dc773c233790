#pragma once

#include "core/picture/pictures.h"

// These change the current page in place: the caller takes the undo step before, and recomposes after.

/// Inserts a blank layer, current and visible, at `index` or else on top.
/// False when the page is full, or when memory is short, which flashes.
[[nodiscard]] bool Add_layer(Page_history& history, int index);

/// Removes the layer at `index`, or else the top one. False when it is the only one.
bool Take_out_layer(Page_history& history, int index);

/// Merges the current layer, which is not the bottom one, into the layer below.
void Merge_layer_down();

/// Gives each layer what fits of the same layer of the page before it, which has as many.
void Copy_layers_from_older_page();

/// Keeps `Main_current_layer` inside the page, making it visible when it has to move.
void Clamp_current_layer();

void Clear_current_layer_to(Color color);

/// The same, but it spares the colours of the stencil when that is on and the settings ask for it.
void Clear_current_layer_with_stencil(Color color);

/// Gives `color` to every pixel of the current layer whose colour is not tagged.
void Replace_untagged_colors_in_layer(Color color, const Color_tags& tags);

/// Counts the pixels of each colour in every layer of the main page, and returns the number of colours in use.
int Tally_colors_in_all_layers(Color_counts& counts);
