// main() for a test of the game's behaviour: the real application of whichever backend is built,
// then doctest runs the cases.
#define DOCTEST_CONFIG_IMPLEMENT
#include "Application.h"

#include <doctest.h>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    doctest::Context context(argc, argv);
    return context.run();
}
