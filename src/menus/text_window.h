#pragma once

/// Makes a line of text the brush, and starts freehand drawing with it.
/// The text, the font and the style are offered again next time, even after Cancel.
void Button_Text();
