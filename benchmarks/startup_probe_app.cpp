// The application's own entry point, unchanged, with a probe that reports its first frame.
#include "firstframe.h"

#define main tarnwick_main
#include "../app/main.cpp"
#undef main

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)

int main(int argc, char *argv[])
{
    return tarnwick_main(argc, argv);
}
