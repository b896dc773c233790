#pragma once

/// Gives every menu button its place, its family and its actions.
void Setup_menu_buttons();
