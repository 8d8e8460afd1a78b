/*
 * Registers the modules before handing the command line to the shell.
 */
#include "shell/Startup.h"
#include "startup/ModuleRegistration.h"

int main(int argc, char *argv[])
{
    registerModules();
    return runVendrix(argc, argv);
}
