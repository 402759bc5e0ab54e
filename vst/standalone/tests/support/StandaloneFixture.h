#pragma once

#include "testsupport/QtTestApplication.h"
#include "vst/standalone/StandaloneConstants.h"
#include "vst/standalone/VSTHost.h"
#include "vst/standalone/VSTPlugProvider.h"
#include "vst/standalone/tests/support/ProbeLog.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// The standalone host in process, on the probe bundle, with settings in a folder of the test's
// own and the probe's log.
class StandaloneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }

    std::unique_ptr<Steinberg::Vst::VSTHost> makeHost(const char* bundle = KRQX_STANDALONE_PROBE) {
        return std::make_unique<Steinberg::Vst::VSTHost>("/opt/krqx/bin/rack_qx_standalone",
                                                         bundle);
    }

    // A host whose plug-in is set up and shown.
    std::unique_ptr<Steinberg::Vst::VSTHost> startedHost() {
        auto host = makeHost();
        EXPECT_TRUE(host->searchVSTModule());
        return host;
    }

    static std::unique_ptr<QSettings> settings() {
        return std::make_unique<QSettings>(QSettings::UserScope,
                                           QLatin1String(VSTW::kSettingsOrganisation),
                                           QLatin1String(VSTW::kSettingsApplication));
    }

    QTemporaryDir settingsFolder_;
    ProbeLog log_;
};
