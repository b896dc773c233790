#pragma once

/// Sets the weights of the smooth effect. OK also switches it on.
void Open_smooth_menu();
