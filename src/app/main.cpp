/*
 * Hands over all arguments, program path first, and returns the exit status.
 */
#include "app/program.h"

int main(int argc, char* argv[])
{
    return Run_program({argv, argv + argc});
}
