#pragma once

/// Sets the step of the quick shade, and what it does at the ends. OK also switches it on.
void Open_quick_shade_menu();
