#pragma once

#include "core/settings/config.h"
#include "core/settings/ini_syntax.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The contents of the text settings file, for both its reader and its writer.

struct Ini_section {};

struct Ini_numbers_field {
    std::function<std::vector<int>(const Config_record&)> get;
    /// Is given as many values as `get` returns. False for values that make the file corrupt.
    std::function<bool(Config_record&, const std::vector<int>&)> set;
    bool is_flag = false;  ///< Written as "yes" or "no".
};

struct Ini_text_field {
    std::function<std::string(const Config_record&)> get;
    std::function<void(Config_record&, const std::string&)> set;
    Ini_comments comments = Ini_comments::Kept;
};

struct Ini_key {
    std::string_view name;
    std::variant<Ini_section, Ini_numbers_field, Ini_text_field> field;
    /// Runs before the key is looked for, and tells whether to look for it at all.
    /// An optional key without one first gets the value that it has in a new record.
    bool (*prepare)(Config_record&) = nullptr;
};

/// Both in the order of the file, where the optional keys come last.
const std::vector<Ini_key>& Mandatory_ini_keys();
const std::vector<Ini_key>& Optional_ini_keys();

/// The one key whose failure the writer reports by name.
constexpr std::string_view Pixel_ratio_key = "Pixel_ratio";
