#pragma once

// The tests' own host for the plug-in with the real bridge: an installation root with the
// bridge of this build in lib/ and the test add-on (or the product's add-ons) in Plugins/, and the
// bundle's component and controller made through its factory and initialised, as a DAW makes
// them.
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "platform/midi/BackendChoice.h"
#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostModule.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/tests/support/FactoryObjects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace plugin_test {

using PluginClasses::kComponentClass;
using PluginClasses::kControllerClass;

// The root the plug-in and the bridge find through KORAL_RACK_QX_ROOT while it lives (a private
// one with the test add-on, or the build tree with the product's add-ons), with private settings
// and the in-process MIDI system.
class InstallRoot {
public:
    enum class AddOns { Test, Product };

    explicit InstallRoot(AddOns addOns = AddOns::Test) {
        qputenv(MidiSys_vst_rack_qx::kBackendVariable, "virtual");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // The build tree is an installation of the product's editor as it stands.
        if (addOns == AddOns::Product) {
            qputenv("KORAL_RACK_QX_ROOT", KRQX_PRODUCT_ROOT);
            return;
        }
        QDir(root.path()).mkpath(QStringLiteral("lib"));
        std::filesystem::create_symlink(KRQX_BRIDGE_LIBRARY,
                                        path() + "/lib/libvst_rack_qx_vstserver.so.1");
        EXPECT_FALSE(host_test::installTestAddOn(root.path(), QStringLiteral("main.so")).isEmpty());
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
    }
    ~InstallRoot() { qunsetenv("KORAL_RACK_QX_ROOT"); }

    std::string path() const { return root.path().toStdString(); }

    QTemporaryDir root;
    QTemporaryDir config;
};

// The connection as some hosts make it, through a proxy of their own that passes every message
// on; it also notes the connect object the controller names.
class ConnectionProxy : public Steinberg::FObject<Steinberg::Vst::IConnectionPoint> {
public:
    explicit ConnectionProxy(Steinberg::Vst::IConnectionPoint* target) : target_(target) {}
    Steinberg::tresult connect(Steinberg::Vst::IConnectionPoint*) override {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult disconnect(Steinberg::Vst::IConnectionPoint*) override {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult notify(Steinberg::Vst::IMessage* message) override {
        const void* data = nullptr;
        Steinberg::uint32 size = 0;
        if (std::strcmp(message->getMessageID(), "VST_CONNECT_MESSAGE_ID") == 0 &&
            message->getAttributes()->getBinary("VST_CONNECT_BINARY_ID", data, size) ==
                Steinberg::kResultOk &&
            size == sizeof bridge)
            std::memcpy(&bridge, data, sizeof bridge);
        return target_->notify(message);
    }

    VstIEditorConnect* bridge = nullptr;

private:
    Steinberg::Vst::IConnectionPoint* target_;
};

// Component and controller of the bundle, initialised with the host; ended in reverse order.
class LoadedPlugin {
public:
    explicit LoadedPlugin(Steinberg::Vst::HostApplication* host) {
        std::string error;
        module = Steinberg::HostModule::load(KRQX_PLUGIN_BUNDLE, error);
        EXPECT_TRUE(module) << error;
        if (!module)
            return;
        component = create<Steinberg::Vst::IComponent>(module->factory(), kComponentClass);
        controller = create<Steinberg::Vst::IEditController>(module->factory(), kControllerClass);
        EXPECT_TRUE(component && controller);
        if (!component || !controller)
            return;
        EXPECT_EQ(component->initialize(host->unknown()), Steinberg::kResultOk);
        EXPECT_EQ(controller->initialize(host->unknown()), Steinberg::kResultOk);
        componentPoint =
            Steinberg::queryInterface<Steinberg::Vst::IConnectionPoint>(component.get());
        controllerPoint =
            Steinberg::queryInterface<Steinberg::Vst::IConnectionPoint>(controller.get());
        processor = Steinberg::queryInterface<Steinberg::Vst::IAudioProcessor>(component.get());
    }
    ~LoadedPlugin() {
        if (proxy)
            controllerPoint->disconnect(proxy.get());
        if (controller)
            controller->terminate();
        if (component)
            component->terminate();
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // Connects the controller to the component through a proxy; the bridge it names, or null.
    VstIEditorConnect* connectThroughProxy() {
        proxy = Steinberg::IPtr<ConnectionProxy>::adopt(new ConnectionProxy(componentPoint.get()));
        EXPECT_EQ(controllerPoint->connect(proxy.get()), Steinberg::kResultOk);
        return proxy->bridge;
    }
    void disconnectProxy() {
        controllerPoint->disconnect(proxy.get());
        proxy.reset();
    }

    std::unique_ptr<Steinberg::HostModule> module;
    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentPoint;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> controllerPoint;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<ConnectionProxy> proxy;
};

} // namespace plugin_test
