// The program's own application object (in a test program of its own, since a process has one).
#include "vst/standalone/CApplication.h"
#include "vst/standalone/VSTHost.h"
#include "vst/standalone/tests/support/ProbeLog.h"

#include <gtest/gtest.h>

#include <QFileOpenEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

VSTW::CApplication& application() {
    static int argc = 1;
    static char name[] = "rack_qx_standalone";
    static char* argv[] = {name, nullptr};
    static VSTW::CApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new VSTW::CApplication(argc, argv);
    }();
    return *app;
}

class CApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void TearDown() override { Steinberg::Vst::VSTHost::setCurrent(nullptr); }

    QStringList documentsOpened() const { return log_.lines().filter(QStringLiteral("setState")); }

    QTemporaryDir settings_;
    ProbeLog log_;
};

// A document asked for before the window exists waits in the event queue until the plug-in
// runs; one asked for afterwards goes at once.
TEST_F(CApplicationTest, ADocumentBeforeTheWindowIsHandedOverOnceTheEventLoopRuns) {
    Steinberg::Vst::VSTHost host("/opt/krqx/bin/rack_qx_standalone", KRQX_STANDALONE_PROBE);
    Steinberg::Vst::VSTHost::setCurrent(&host);
    application().fileOpen(QStringLiteral("/early.H5E"));
    ASSERT_TRUE(host.searchVSTModule());
    EXPECT_TRUE(documentsOpened().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(documentsOpened(), QStringList{QStringLiteral("setState 22 /early.H5E")});

    application().fileOpen(QStringLiteral("/b"));
    EXPECT_EQ(documentsOpened().last(), QStringLiteral("setState 6 /b"));

    QFileOpenEvent event(QStringLiteral("/c"));
    EXPECT_TRUE(QCoreApplication::sendEvent(&application(), &event));
    EXPECT_EQ(documentsOpened().last(), QStringLiteral("setState 6 /c"));
}

TEST_F(CApplicationTest, WithoutAHostADocumentGoesNowhere) {
    application().fileOpen(QStringLiteral("/a"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log_.lines().isEmpty());
}

} // namespace
