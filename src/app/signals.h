#pragma once

/// Has the first fatal signal dump the pictures. It does not end the program: the earlier handlers are back after it,
/// and get the fault when it repeats, or the next signal.
void Install_signal_handlers();
