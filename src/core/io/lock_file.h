#pragma once

#include <string>

// The lock makes the safety backups in a directory the property of one running program.

/// False when the lock file cannot be made, or another process holds it. The lock that is taken is on the file that
/// stands at the path, even when the program that held it quits at that moment, so no two programs hold one.
[[nodiscard]] bool Take_lock_file(const std::string& directory);

/// Releases and deletes the lock that this process took; without one, does nothing, as the file is another's.
void Remove_lock_file(const std::string& directory);
