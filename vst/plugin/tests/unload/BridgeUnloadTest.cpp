// A host closes the plug-in after its editor has run, and the plug-in closes the bridge library:
// the Qt application the bridge made lives on for the rest of the process, and so must what it
// holds of the bridge (its arguments among them).
#include "platform/midi/BackendChoice.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostModule.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/tests/support/FactoryObjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(BridgeUnloadTest, QtsArgumentsOutliveThePlugInClosingTheBridge) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An installation with the bridge and no add-ons, private settings, no MIDI system.
    QTemporaryDir root;
    QTemporaryDir config;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lib")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Plugins")));
    std::filesystem::create_symlink(KRQX_BRIDGE_LIBRARY, root.path().toStdString() +
                                                             "/lib/libvst_rack_qx_vstserver.so.1");
    qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv(MidiSys_vst_rack_qx::kBackendVariable, "virtual");
    {
        std::string error;
        auto module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
        ASSERT_TRUE(module) << error;
        auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
        auto controller = plugin_test::create<IEditController>(module->factory(),
                                                               PluginClasses::kControllerClass);
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
        auto view = IPtr<IPlugView>::adopt(controller->createView("editor"));
        ASSERT_TRUE(view);
        // No live X window here: the bridge makes its Qt application all the same.
        EXPECT_EQ(
            view->attached(reinterpret_cast<void*>(0x7FFFFFF0), kPlatformTypeX11EmbedWindowID),
            kResultOk);
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(view->removed(), kResultOk);
        view.reset();
        EXPECT_EQ(controller->terminate(), kResultOk);
        controller.reset();
    }
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{QStringLiteral("KORAL-RACK QX")});
}

} // namespace
