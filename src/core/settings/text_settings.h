#pragma once

#include "core/error.h"
#include "core/settings/config.h"

#include <optional>

// "qorl.ini" keeps a `Config_record`, together with `Pixel_ratio`, `Menu_bar_visible` and the size of the window.
// Users may edit it. Its template is "qorldef.ini" in the data directory.

/// Reads the file, or the template when there is none. The video modes must be registered first.
/// Returns the error, if any: `Ini_missing`, or `Ini_corrupt` with the keys before `Line_number_in_INI_file` applied.
[[nodiscard]] std::optional<Error_code> Read_ini_settings(Config_record& config);

/// Writes a copy of the template with the values replaced. Returns the error, if any: `Ini_missing` or `Ini_corrupt`
/// for a bad template, or `Saving_ini`. After an error the previous file is in place.
[[nodiscard]] std::optional<Error_code> Save_INI(const Config_record& config);
