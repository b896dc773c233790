#pragma once

/// The window of the picture's size, the video mode and the scaler. The ratings of the modes outlast a Cancel.
void Button_Resolution();
