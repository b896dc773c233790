#pragma once

#include "core/error.h"

#include <array>
#include <optional>
#include <string>

// "qorl.cfg" keeps what has no text form: the shortcuts, the ratings of the video modes, the data of the drawing
// effects, the paintbrush presets and the script slots.

constexpr int Script_slot_count = 10;

/// The path of the script that each "Run script" shortcut runs; empty for a free slot.
extern std::array<std::string, Script_slot_count> Bound_script;

/// Resets the shortcuts and the data of the drawing effects.
void Reset_settings_to_defaults();

enum class Settings_scope { Video_modes, All };

/// Returns the error, if any: `Cfg_missing`, `Cfg_corrupt`, `Cfg_unknown_version` or `Out_of_memory`.
/// A chunk is applied whole or not at all, and those before a bad one stay applied.
[[nodiscard]] std::optional<Error_code> Read_binary_settings(Settings_scope scope);

/// Returns `Saving_cfg` on failure, which leaves the previous file in place.
[[nodiscard]] std::optional<Error_code> Write_binary_settings();
