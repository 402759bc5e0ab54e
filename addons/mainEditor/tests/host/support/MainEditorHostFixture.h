#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/support/HostView.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

#include <optional>

namespace main_editor_test {

inline const QUuid kMainEditorAddOnId(QStringLiteral("{95304b36-33f5-4803-b8d7-8dffc9e2c22b}"));

// The Edit menu's items that the initialise and store add-ons announce, at their groups and
// orders, as a test add-on announces them.
inline QList<TestEditorSpec> otherEditEntries() {
    struct Item {
        const char* text;
        quint16 order;
        bool separator;
    };
    const Item items[] = {
        {"&Initialize Current Mixing...", 500, true},
        {"I&nitialize Current Part Voice...", 600, false},
        {"Store Global", 700, true},
        {"Store Mixing", 800, false},
        {"&Store Voice...", 900, false},
    };
    const QUuid guid(QStringLiteral("{0f0e0d0c-0b0a-4908-8706-050403020100}"));
    QList<TestEditorSpec> editors;
    for (const Item& item : items) {
        TestEditorSpec spec;
        spec.guid = guid;
        spec.menuPath = QStringLiteral("&Edit[/]") + QLatin1String(item.text);
        spec.menuOrder = 200;
        spec.menuSubOrder = item.order;
        spec.flags = kGPReuseWindow | (item.separator ? kGPSeparatorBefore : 0);
        editors << spec;
    }
    return editors;
}

// An install root of the test's own that holds the main editor add-on as the build made it
// (and, when asked, a test add-on with the other add-ons' Edit entries), and the editor host's
// root component on that root, its memory API told the kind of host.
class MainEditorInstall {
protected:
    explicit MainEditorInstall(VSTHostType::HostType kind, bool otherEntries = false)
        : plugIn(kind) {
        testApplication();
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        QFile::copy(QStringLiteral(KRQX_MAIN_EDITOR_ADDON),
                    root.path() + QStringLiteral("/Plugins/libvst_rack_qx_mainEditor_addon.so.1"));
        if (otherEntries)
            host_test::installTestAddOn(root.path(), QStringLiteral("others.so"));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        host->createMemAPI();
        for (const TAddOnDescriptor* descriptor : *host->modules())
            if (auto* control = static_cast<TestAddOnControl*>(
                    descriptor->plugIn->GP_queryInterface(kTestAddOnControlId)))
                control->setEditors(otherEditEntries());
        if (J5VIMemAPI_vst_rack_qx* device = hostApi();
            device && kind != VSTHostType::kHostTypeNone)
            device->MAPI_setVSTConnectInterface(&plugIn);
    }
    ~MainEditorInstall() {
        if (J5VIMemAPI_vst_rack_qx* device = hostApi())
            device->MAPI_setVSTConnectInterface(nullptr);
        host->Release();
        qunsetenv("KORAL_RACK_QX_ROOT");
    }
    J5VIMemAPI_vst_rack_qx* hostApi() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    }

    console_test::FreshPortEnvironment environment;
    QTemporaryDir root;
    console_test::RecordingPluginSide plugIn;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
};

// The editor host with the main editor add-on loaded, its memory API on the MIDI transport to
// the simulated instrument, a menu bar of 1014 by 24 over the host's editor area of 1014 by
// 679, shown.
template <VSTHostType::HostType Kind, bool OtherEntries = false>
class MainEditorHost : public MainEditorInstall, public console_test::WireFixture {
protected:
    MainEditorHost()
        : MainEditorInstall(Kind, OtherEntries), console_test::WireFixture([this] {
              J5VIMemAPI_vst_rack_qx* device = hostApi();
              if (device)
                  device->AddRef();
              return device;
          }) {
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, nullptr);
        api->MAPI_associate(editorPair.get(), host->preferences(), 1, nullptr);
        ui = host->userInterfaceServer();
        view.emplace(host, ui);
        top = view->top;
        bar = view->bar;
        main = view->main;
        goOnline();
    }
    // The main window as the host opens it: created, bound with EX_postInitialize, shown.
    MainEditorIEditorExtensions_vst_rack_qx* openWindow() {
        QWidget* window = nullptr;
        ui->CS_openEditor(kMainEditorAddOnId, 1, &window, nullptr, true);
        return dynamic_cast<MainEditorIEditorExtensions_vst_rack_qx*>(window);
    }
    // The same without the overlays that binding may bring up in a DAW host (the initial error
    // of unconnected ports, a synchronisation already running): a start for tests of them.
    MainEditorIEditorExtensions_vst_rack_qx* openWindowWithoutOverlays() {
        MainEditorIEditorExtensions_vst_rack_qx* window = openWindow();
        if (window != nullptr) {
            window->initialError();
            window->waitSync(false);
        }
        return window;
    }

public:
    QMenu* menu(const QString& title) const {
        for (QAction* entry : bar->actions())
            if (entry->menu() && entry->text() == title)
                return entry->menu();
        return nullptr;
    }
    // The action whose text is item in the menu titled title; null when none.
    QAction* menuAction(const QString& title, const QString& item) const {
        if (QMenu* found = menu(title))
            for (QAction* action : found->actions())
                if (action->text() == item)
                    return action;
        return nullptr;
    }

protected:
    CUserInterfaceServer* ui = nullptr;
    std::optional<host_test::HostView> view;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

using DawHost = MainEditorHost<VSTHostType::kHostTypeDAW>;
using StandaloneHost = MainEditorHost<VSTHostType::kHostTypeStandalone>;
// The editor host without a plug-in, as the tests' own host runs it.
using PlainHost = MainEditorHost<VSTHostType::kHostTypeNone>;
// The same with the initialise and store commands of the other add-ons in the Edit menu.
using FullMenuHost = MainEditorHost<VSTHostType::kHostTypeNone, true>;

} // namespace main_editor_test
