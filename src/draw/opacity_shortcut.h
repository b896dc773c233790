#pragma once

/// Switches transparency on, and takes a digit as the tens of its opacity; or as the units, when it follows another
/// one quickly. No opacity at all stands for 100 %.
void Shortcut_colorize_opacity(int digit);
