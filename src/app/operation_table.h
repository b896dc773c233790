#pragma once

/// Gives every state of every tool its handler.
void Setup_operation_table();
