// The entry point of the systems that call main: Linux, macOS and the web page.
#include "ProgramEntry.h"

int main(int argc, char** argv)
{
    return programMain(argc, argv);
}
