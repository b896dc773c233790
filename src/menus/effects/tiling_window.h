#pragma once

/// Sets the origin of the tiling effect. OK also switches it on.
void Open_tiling_menu();
