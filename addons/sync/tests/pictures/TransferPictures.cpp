// Writes pictures of the synchronisation dialog (ready, running at 50 %, complete and each
// alert), the Data Sync window (transmit, receive, offline, another mode) and the Hardware
// Utility window for a person to look at, each dialog in the state its own slots put it in.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/datasync/BulkDialog.h"
#include "addons/sync/hardware/Utility.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/buttons/CRadioButton.h"

#include <QTest>

#include <cstdio>
#include <functional>

using namespace console_test;
using namespace EditorValues;

namespace {

QString folder;
bool ok = true;

template <class Dialog>
void picture(J5VIMemAPI_vst_rack_qx* api, const char* name,
             const std::function<void(Dialog&)>& prepare) {
    SyncInitIEditorExtensions<Dialog> dialog(nullptr, nullptr);
    dialog.EX_postInitialize(api);
    dialog.show();
    ok = QTest::qWaitForWindowExposed(&dialog) && ok;
    prepare(dialog);
    // The controls paint into their buffers on the first passes.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const QString path = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name));
    ok = window_picture::write(window_picture::capture(dialog), path.toLocal8Bit().constData()) &&
         ok;
    dialog.hide();
}

void setEditor(J5VIMemAPI_vst_rack_qx* api, short param, int value) {
    api->MAPI_setIndParam(kEditorState, param, 0, value, ~0u, IMemAPI::kPostNotify);
}

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: sync_transfer_pictures <folder>\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    BridgedUsbInstrument usb{24};
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    editor.renewPortLists();
    prefs.setProperty(573, 1);
    prefs.setProperty(574, identityText(editor.port(bridgedPortName(24, true, 4))));
    prefs.setProperty(575,
                      identityText(editor.midi.portIdentity(bridgedPortName(24, false, 4), true)));
    J5VIMemAPI_vst_rack_qx* api = editor.api;
    setEditor(api, kMode, 0);
    setEditor(api, kModeOnHardwareSide, 0);
    setEditor(api, kOnline, kOnlineInStep);

    using Sync = SyncDialog_vst_rack_qx;
    picture<Sync>(api, "sync-dialog-ready", [](Sync&) {});
    picture<Sync>(api, "sync-dialog-running-50", [](Sync& d) {
        d.state = Sync::Running;
        QMetaObject::invokeMethod(&d, "updateGUI");
        d.setNext(CSyncManager::SyncFeature_GlobalBulk,
                  J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice);
        d.setProgress(50);
    });
    picture<Sync>(api, "sync-dialog-complete", [](Sync& d) {
        d.state = Sync::Running;
        d.setProgress(100);
    });
    const std::pair<Bulk::Error, const char*> alerts[] = {
        {Bulk::TimeOut, "sync-dialog-alert-time-out"},
        {Bulk::SyncError, "sync-dialog-alert-synchronize"},
        {Bulk::FirmwareVersion, "sync-dialog-alert-firmware"},
        {Bulk::NoEditorPort, "sync-dialog-alert-port"},
        {Bulk::IncorrectHardware, "sync-dialog-alert-incorrect-hardware"},
    };
    for (const auto& [error, name] : alerts)
        picture<Sync>(api, name, [error = error](Sync& d) { d.setError(error); });

    picture<BulkDialog>(api, "data-sync-transmit", [](BulkDialog& d) {
        d.allOnOff(true);
        d.state = BulkDialog::Transmitting;
        d.updateGUI();
        d.setBulkType(CSyncManager::SyncFeature_NormalUser2,
                      J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice);
        d.setProgress(40);
    });
    picture<BulkDialog>(api, "data-sync-receive", [](BulkDialog& d) { d.btnReceive->click(); });
    setEditor(api, kModeOnHardwareSide, 5);
    picture<BulkDialog>(api, "data-sync-mode-warning", [](BulkDialog&) {});
    setEditor(api, kOnline, kOnlineNone);
    picture<BulkDialog>(api, "data-sync-offline", [](BulkDialog&) {});
    setEditor(api, kModeOnHardwareSide, 0);
    setEditor(api, kOnline, kOnlineInStep);

    picture<Utility_vst_rack_qx>(api, "hardware-utility", [](Utility_vst_rack_qx&) {});
    server->release();
    return ok ? 0 : 1;
}
