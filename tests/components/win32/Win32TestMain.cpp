#include "TApplication.h"

#include <gtest/gtest.h>

// The library's tests on real windows: the application is up as the program's is, so that
// its title and its choices come from this executable.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
