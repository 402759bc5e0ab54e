/*
 * Checks that mainThreadRunning is true only on the application's thread, and false while no
 * application object exists.
 */
#include "utilities/ThreadFunctions.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

using NS_Utilities_vst_rack_qx::mainThreadRunning;

namespace {

// Runs in a fresh process: no application object exists until this makes one.
[[noreturn]] void askBeforeAndAfterTheApplicationExists() {
    const bool before = mainThreadRunning();
    int argc = 1;
    char name[] = "utilities_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // Exit code 0 needs both answers right: false before, true after.
    std::exit(!before && mainThreadRunning() ? 0 : 1);
}

TEST(MainThreadRunning, IsFalseBeforeTheApplicationObjectExists) {
    // This style runs the test program anew rather than only forking, so an application made by an
    // earlier test is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askBeforeAndAfterTheApplicationExists(), ::testing::ExitedWithCode(0), "");
}

TEST(MainThreadRunning, OnlyTheApplicationThreadIsTheQtThread) {
    testApplication();
    EXPECT_TRUE(mainThreadRunning());
    // Without launch::async the call could run in get(), on this very thread.
    EXPECT_FALSE(std::async(std::launch::async, mainThreadRunning).get());
}

} // namespace
