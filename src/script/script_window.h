#pragma once

/// The window in which scripts are found, described, given shortcuts and run.
void Button_Script_window();
