#pragma once

/// The window of the picture's size, the video mode and the scaler. The ratings of the modes outlast a Cancel.
void Button_Resolution();

/// Goes back to the default video mode, with the simple scaler.
void Button_Safety_resolution();
