/*
 * Defines two strings from macros that the build must supply.
 */
#include "core/version.h"

const char* const Program_version = QUORIL_VERSION;
const char* const Source_revision = QUORIL_REVISION;
