#pragma once

/// Connects the few calls that go up the levels. They draw, so the screen and the pictures must exist.
void Install_hooks();
