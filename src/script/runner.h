#pragma once

#include <string>

// A script runs to its end inside the call, in an interpreter of its own and as one undo step. Its errors are shown
// to the user, and what it did before them stays. No window may be open; the cursor is left as it was found.

/// The script's directory becomes the working directory, and stays so.
void Run_script_file(const std::string& path);

/// Runs the script that was started last, or warns that there is none.
void Repeat_last_script();

/// Runs the script of a slot of `Bound_script`. Does nothing for a free slot, or for a number that is none.
void Run_bound_script(int slot);
