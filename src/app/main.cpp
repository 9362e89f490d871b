/*
 * The whole program runs in runEditor, whose result is the exit status.
 */
#include "app/startup.h"

int main(int argc, char *argv[])
{
    return runEditor(argc, argv);
}
