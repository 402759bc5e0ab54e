// The edit controller made by the bundle's factory in the tests' own host, through the binary
// interface. What it answers needs no bridge; without the bridge library it refuses to start.
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IUnitInfo.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/extensions/IExternalEffectUsingSKI.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostModule.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/tests/support/FactoryObjects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Loads the bundle anew for each test, makes the edit controller through its factory and talks to
// it only through interfaces. The first test questions a controller that was never initialized;
// the second points the root variable at a tree with no bridge in it and expects initialize to
// refuse. A failed assertion in SetUp keeps the test body from running, so the bodies use the
// pointers unchecked.
class ControllerInHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
        ASSERT_TRUE(module) << error;
        controller = plugin_test::create<IEditController>(module->factory(),
                                                          PluginClasses::kControllerClass);
        ASSERT_TRUE(controller);
    }

    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    // Members are destroyed in reverse order, so the controller declared below is released before
    // the module whose code it runs.
    std::unique_ptr<HostModule> module;
    IPtr<IEditController> controller;
};

TEST_F(ControllerInHostTest, UnitsAndTheReturnGainThroughTheBinaryInterface) {
    auto units = queryInterface<IUnitInfo>(controller.get());
    ASSERT_TRUE(units);
    EXPECT_EQ(units->getUnitCount(), 17);
    UnitInfo info{};
    // Index and id differ by one here: index 16, the last of 17, has id 17.
    ASSERT_EQ(units->getUnitInfo(16, info), kResultOk);
    EXPECT_EQ(info.id, 17);
    EXPECT_EQ(info.parentUnitId, 0);
    EXPECT_EQ(fieldText(info.name, 128), u"Part16");
    EXPECT_EQ(units->getUnitInfo(17, info), kInvalidArgument);
    EXPECT_EQ(units->getProgramListCount(), 0);
    EXPECT_EQ(units->getSelectedUnit(), 0);

    auto ski = queryInterface<IExternalEffectUsingSKI>(controller.get());
    ASSERT_TRUE(ski);
    float gain = 0;
    ASSERT_EQ(ski->getReturnGain(gain), kResultOk);
    EXPECT_EQ(gain, 1.41421354f);
}

TEST_F(ControllerInHostTest, WithoutTheBridgeLibraryItDoesNotStart) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("no-bridge-" + std::to_string(::getpid()));
    // The folder exists and is empty, so only the library file is absent.
    std::filesystem::create_directories(root / "lib");
    // Copied into a string before setenv, because a pointer from getenv may not survive a change
    // to the environment.
    const std::string previous =
        std::getenv("KORAL_RACK_QX_ROOT") ? std::getenv("KORAL_RACK_QX_ROOT") : "";
    ::setenv("KORAL_RACK_QX_ROOT", root.c_str(), 1);
    EXPECT_EQ(controller->initialize(host->unknown()), kResultFalse);
    EXPECT_EQ(controller->getParameterCount(), 0);
    // terminate succeeds even after a refused initialize.
    EXPECT_EQ(controller->terminate(), kResultOk);
    ::setenv("KORAL_RACK_QX_ROOT", previous.c_str(), 1);
    std::filesystem::remove_all(root);
}

} // namespace
