#pragma once

/// Shows and switches the drawing modes, and leads on to their windows. Its button stays down while any mode is on.
void Button_Effects();
