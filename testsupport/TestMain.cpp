// The main function of every test program: the test framework, with a deadline for each test.
#include "testsupport/TestWatchdog.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    krqx::test::installTestWatchdog();
    return RUN_ALL_TESTS();
}
