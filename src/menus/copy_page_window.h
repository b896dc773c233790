#pragma once

/// Asks what to copy from the main picture to the spare one, and copies it as an undo step of the spare.
void Button_Copy_page();
