#pragma once

/// The window that greets the user, until the first key or click.
void Show_startup_banner();
