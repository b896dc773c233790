#pragma once

#include "support/scratch_directory.h"

#include <string>
#include <utility>
#include <vector>

/// Keys of the text settings file with their values. A key that the file has several times can be given as often.
using Setting_values = std::vector<std::pair<std::string, std::string>>;

/// Gives a directory its own copy of the shipped data, and a text settings file with the banner off and these values.
/// Whatever is there already is kept.
void Install_data(const Scratch_directory& directory, Setting_values settings = {});
