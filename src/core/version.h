#pragma once

// Both are fixed when the program is built.
extern const char* const Program_version;
extern const char* const Source_revision;
