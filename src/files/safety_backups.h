#pragma once

#include <string>
#include <vector>

// While the user draws, the main picture is saved every so often into numbered files in the configuration
// directory. A clean shut-down deletes them, so those found at start-up are the work of a run that crashed.

/// Takes the lock of the configuration directory, clears the files that a killed run left half written there, and
/// has the numbering go on from the backups that are there. Without the lock, nothing here touches a file.
[[nodiscard]] bool Start_safety_backups();

/// Saves the main picture if enough edits and enough time have gone by.
void Take_safety_backup();

/// The names of the backups with that first letter, from the oldest to the newest.
std::vector<std::string> List_safety_backups(char prefix);

struct Replayed_backups {
    int pages = 0;    ///< Loaded as undo pages.
    int damaged = 0;  ///< Left out, as they do not load whole; the picture is as it was without them.
};

/// Loads the backups of the main picture's prefix as undo pages, the newest last; when memory runs short, the older
/// pages of both pictures are given up. The caller redraws the screen.
Replayed_backups Replay_backup_list();

/// Dumps each picture that has a single layer. Safe to call from a signal handler. However the process ends, a dump
/// that is on the disk is whole.
void Save_emergency_backups();

/// Deletes every backup and ends the backups of this run. The lock stays, so that a program that starts meanwhile
/// still finds the directory taken and leaves alone what this one goes on writing there.
void Remove_safety_backups();

/// Hands the directory on to the next program: deletes and releases the lock, when this one holds it.
void Release_safety_backup_lock();
