#pragma once

/// Serves the shortcuts, the menu and the current tool until `Quitting` is set.
void Run_main_loop();
