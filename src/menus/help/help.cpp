#include "menus/help/help.h"

void Open_help_window(Help_topic) {}
