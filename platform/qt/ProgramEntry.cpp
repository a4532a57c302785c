// The entry point every toolkit on Linux and macOS calls.
#include "ProgramEntry.h"

int main(int argc, char** argv)
{
    return programMain(argc, argv);
}
