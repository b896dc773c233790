/*
 * Defines the shared tool state, which starts with continuous freehand and an empty operation
 * stack.
 */
#include "screen/operation_state.h"

Operation_id Current_operation = Operation_id::Continuous_freehand;
Operation_id Operation_before_interrupt = Operation_id::Continuous_freehand;
int Operation_stack_size = 0;
bool Operation_in_magnifier = false;
Enum_array<Operation_id, Operation_cells, Operation_count> Operation;
