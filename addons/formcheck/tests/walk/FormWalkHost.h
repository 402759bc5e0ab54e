#pragma once

#include "console/tests/support/HostPortPair.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/tests/support/HostView.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace form_walk {

// The editor host of the build tree (the install root) with every add-on the build made,
// told that it runs in the standalone host, its memory API on the MIDI transport to the
// simulated instrument and online with it, its view shown under a menu bar as the standalone
// shows it.
class HostParts {
protected:
    explicit HostParts(VSTHostType::HostType kind) : plugIn(kind) {
        testApplication();
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        host->createMemAPI();
        if (J5VIMemAPI_vst_rack_qx* device = hostApi())
            device->MAPI_setVSTConnectInterface(&plugIn);
        // The preferences a fresh editor starts with, as the host gives them when it connects:
        // its dialogs show the synchronisation switches and directions of a first start.
        static_cast<EditorIPrefsQuery*>(host->preferences())->setDefaults();
    }
    ~HostParts() {
        if (J5VIMemAPI_vst_rack_qx* device = hostApi())
            device->MAPI_setVSTConnectInterface(nullptr);
        host->Release();
    }
    J5VIMemAPI_vst_rack_qx* hostApi() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    }

    console_test::FreshPortEnvironment environment;
    console_test::RecordingPluginSide plugIn;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
};

class FormWalkHost : public HostParts, public console_test::WireFixture {
protected:
    explicit FormWalkHost(VSTHostType::HostType kind = VSTHostType::kHostTypeStandalone)
        : HostParts(kind), console_test::WireFixture([this] {
              J5VIMemAPI_vst_rack_qx* device = hostApi();
              if (device)
                  device->AddRef();
              return device;
          }) {
        ui = host->userInterfaceServer();
        listingPorts();
        // The host gives its memory API its services when it connects the ports: the effect
        // pages open their editors through them.
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, ui);
        api->MAPI_associate(editorPair.get(), host->preferences(), 1, nullptr);
        view.emplace(host, ui);
        top = view->top;
        bar = view->bar;
        main = view->main;
        goOnline();
    }

    // The host's MIDI port pair lists the MIDI system's ports as the standalone's does, so the
    // setup dialog's port lists are filled as a musician meets them; it plays to the instrument.
    void listingPorts() {
        channelPair->attach(nullptr);
        auto pair = std::make_unique<console_test::HostPortPair>(
            MidiSys_vst_rack_qx::BackendKind::Virtual, "krqx-walk", 0);
        const QUuid ports[2] = {
            pair->plugs(false).isEmpty() ? QUuid() : pair->plugs(false).firstKey(),
            pair->plugs(true).isEmpty() ? QUuid() : pair->plugs(true).firstKey()};
        EXPECT_TRUE(pair->open());
        pair->selectPorts(ports, 0);
        pair->attach(api);
        channelPair = std::move(pair);
    }

public:
    J5VIMemAPI_vst_rack_qx* memApi() const { return api; }
    // Online with the instrument again, as the walk began: what shows online (the keyboard
    // panel's Audition) does not hang on when the last answer came.
    void online() { goOnline(); }
    // The editor window of the add-on with that index, opened as its menu entry opens it.
    QWidget* open(const QUuid& addOn, int index) {
        QWidget* window = nullptr;
        ui->CS_openEditor(addOn, index, &window, nullptr, true);
        return window;
    }
    // The loaded add-ons.
    const TAddOnList& addOns() const { return *host->modules(); }

    CUserInterfaceServer* ui = nullptr;
    std::optional<host_test::HostView> view;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

} // namespace form_walk
