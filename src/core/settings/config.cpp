/*
 * Gives storage and start values to the globals that config.h declares.
 */
#include "core/settings/config.h"

Config_record Config;
Pixel_scaler Pixel_ratio = Pixel_scaler::Simple;
Enum_array<Menu_bar_id, bool, Menu_bar_count> Menu_bar_visible{{true, true, true}};
