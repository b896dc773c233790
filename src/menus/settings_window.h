#pragma once

/// Edits a copy of the settings, which takes effect when the window closes: there is no way to cancel.
void Button_Settings();
