#pragma once

/// Takes the icon from the data directory, with magenta as transparent. Without a usable one, the default stays.
void Install_window_icon();
