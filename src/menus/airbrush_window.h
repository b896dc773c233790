#pragma once

/// Sets how the airbrush sprays, and then makes it the current tool.
void Button_Airbrush_menu();
