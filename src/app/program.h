#pragma once

#include <string>
#include <vector>

/// The whole life of the program: start-up, main loop and shut-down. The first argument is the program's own path.
/// Returns the exit status, and only where there is no menu program to hand the machine to.
int Run_program(const std::vector<std::string>& arguments);
