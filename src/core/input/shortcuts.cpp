/*
 * Keeps the bound keys in three tables and tells whether a key fits a shortcut. Access goes
 * through `Locate_shortcut_slot`, which hands out a reference, so resetting and removing keys
 * write straight into the tables that matching and describing read. The rows of `ConfigKey` supply
 * the defaults and the order in which duplicates are settled.
 */
#include "core/input/shortcuts.h"

#include <algorithm>

namespace {

std::array<Shortcut_pair, Special_shortcut_count> Config_Key;
std::array<Shortcut_pair, Menu_button_count> Left_click_keys, Right_click_keys;

void Take_keys_away(const Shortcut_pair& keys, Shortcut_id from)
{
    // An empty half of `keys` merely replaces `No_key` with itself. Where {a, b} is kept, {b, c}
    // becomes {No_key, c}; the second key does not move up.
    for (const Key_code key : keys) std::ranges::replace(Locate_shortcut_slot(from), key, No_key);
}

}  // namespace

const Shortcut_definition* Find_shortcut_definition(Shortcut_id id)
{
    const auto row = std::ranges::find(ConfigKey, id, &Shortcut_definition::id);
    return row != ConfigKey.end() ? &*row : nullptr;
}

Shortcut_pair& Locate_shortcut_slot(Shortcut_id id)
{
    // The low byte is the index and the rest picks the table, so (Left_button << 8) + 3 means
    // `Left_click_keys[3]`. The index must lie within its table.
    const int index = Number_of(id) & 0xFF;
    switch (Number_of(id) >> 8) {
    case Left_button: return Left_click_keys[index];
    case Right_button: return Right_click_keys[index];
    default: return Config_Key[index];
    }
}

bool Key_matches_shortcut(Key_code key, Shortcut_id id)
{
    if (key == No_key || id == Shortcut_id::None) return false;
    const Shortcut_pair& keys = Locate_shortcut_slot(id);
    return key == keys[0] || key == keys[1];
}

bool Shortcut_is_defined(Shortcut_id id)
{
    return id != Shortcut_id::None && Locate_shortcut_slot(id) != Shortcut_pair{No_key, No_key};
}

std::string Describe_shortcut(Shortcut_id id)
{
    if (!Shortcut_is_defined(id)) return Describe_key_code(No_key);

    const auto [first, second] = Locate_shortcut_slot(id);
    if (first == No_key) return Describe_key_code(second);
    if (second == No_key) return Describe_key_code(first);
    return Describe_key_code(first) + " or " + Describe_key_code(second);
}

void Reset_shortcuts()
{
    for (const Shortcut_definition& row : ConfigKey) Locate_shortcut_slot(row.id) = row.default_keys;
}

void Make_shortcut_exclusive(Shortcut_id id)
{
    for (const Shortcut_definition& row : ConfigKey) {
        if (row.id != id) Take_keys_away(Locate_shortcut_slot(id), row.id);
    }
}

void Drop_duplicate_shortcuts()
{
    // By its turn a shortcut shares no key with an earlier one, so only later ones can lose any.
    for (const Shortcut_definition& row : ConfigKey) Make_shortcut_exclusive(row.id);
}
