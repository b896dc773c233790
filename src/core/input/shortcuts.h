#pragma once

#include "core/input/keys.h"
#include "core/input/shortcut_id.h"

#include <array>
#include <span>
#include <string>

/// The two keys of a shortcut; either may be `No_key`.
using Shortcut_pair = std::array<Key_code, 2>;

/// A shortcut that the user can see and change.
struct Shortcut_definition {
    int number;  ///< What the binary settings file knows it by.
    Shortcut_id id;
    const char* label;
    Shortcut_pair default_keys;
    std::array<const char*, 3> help;  ///< Lines of at most `Shortcut_help_columns` characters.
};

constexpr int Shortcut_help_columns = 36;

/// Every special shortcut and most sides of the menu buttons, in their order of precedence.
extern const std::span<const Shortcut_definition> ConfigKey;

/// Null for an id that has no row in `ConfigKey`.
const Shortcut_definition* Find_shortcut_definition(Shortcut_id id);

/// The keys that are bound to any id but `None`.
Shortcut_pair& Locate_shortcut_slot(Shortcut_id id);

/// Never true for `No_key`, nor for `Shortcut_id::None`.
bool Key_matches_shortcut(Key_code key, Shortcut_id id);

/// Whether it has a key.
bool Shortcut_is_defined(Shortcut_id id);

/// "None", the name of its one key, or both names joined by " or ".
std::string Describe_shortcut(Shortcut_id id);

/// Gives every shortcut its default keys.
void Reset_shortcuts();

/// Takes the keys of one shortcut away from all the others.
void Make_shortcut_exclusive(Shortcut_id id);

/// Leaves each key only with the first shortcut of `ConfigKey` that has it.
void Drop_duplicate_shortcuts();
