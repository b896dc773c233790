#pragma once

enum class Recovery { Backups_are_off, Nothing_to_recover, Pictures_recovered };

/// Starts the safety backups, and brings back those that a crashed run has left as undo pages of both pictures.
/// Tells the user of either outcome but the usual one. Expects the screen to be complete, with the cursor on it.
Recovery Recover_previous_session();
