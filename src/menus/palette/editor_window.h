#pragma once

/// The palette editor. All that is done in it is one undo step of the picture, which Cancel takes back.
void Button_Palette();
