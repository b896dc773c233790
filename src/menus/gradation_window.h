#pragma once

/// Edits the gradient ranges of the main picture and chooses the current one. It takes no undo step, and the switch
/// of the colour cycling outlasts a Cancel.
void Button_Gradients();
