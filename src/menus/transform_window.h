#pragma once

/// Mirrors, turns or resizes all the layers of the main picture, as one undo step.
void Button_Transform_menu();
