// Runs the tests inside the one application object, on real Qt widgets.
#include "TApplication.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Without a display Qt would abort; the tests need no screen of their own.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
