// Writes pictures of the Setup dialog for a person to look at: the standalone and DAW layouts
// with each port type, and both port warnings, over the in-process MIDI system with an
// instrument as JACK's ALSA bridge presents it.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/Setup.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QTest>

#include <cstdio>

using namespace console_test;

namespace {

struct Picture {
    const char* name;
    VSTHostType::HostType kind;
    int portType;
    bool storeInstrument; // the instrument's ports stored (else a port that is away)
};

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    (void)app;
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: sync_setup_pictures <folder>\n");
        return 2;
    }
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    FakeHBusNetwork network;
    network.addDevice(0x20, "KORAL-RACK QX", {100});
    BridgedUsbInstrument usb{24};
    const Picture pictures[] = {
        {"setup-standalone-usb", VSTHostType::kHostTypeStandalone, 0, true},
        {"setup-standalone-detail", VSTHostType::kHostTypeStandalone, 1, true},
        {"setup-standalone-hbus", VSTHostType::kHostTypeStandalone, 2, true},
        {"setup-daw-usb", VSTHostType::kHostTypeDAW, 0, true},
        {"setup-daw-detail", VSTHostType::kHostTypeDAW, 1, true},
        {"setup-daw-hbus", VSTHostType::kHostTypeDAW, 2, true},
        {"setup-warning-host-app", VSTHostType::kHostTypeStandalone, 0, false},
        {"setup-warning-ports", VSTHostType::kHostTypeStandalone, 1, false},
    };
    bool ok = true;
    for (const Picture& p : pictures) {
        HostPreferences prefs;
        EditorInstance editor(&prefs);
        RecordingPluginSide side(p.kind);
        editor.api->MAPI_setVSTConnectInterface(&side);
        editor.renewPortLists();
        const bool alone = p.kind == VSTHostType::kHostTypeStandalone;
        prefs.setProperty(alone ? 573 : 521, p.portType);
        prefs.setProperty(alone ? 578 : 526, p.storeInstrument ? QStringLiteral("KORAL-R QX [24]")
                                                               : QStringLiteral("KORAL-R QX [28]"));
        if (p.storeInstrument) {
            prefs.setProperty(alone ? 574 : 522,
                              identityText(editor.port(bridgedPortName(24, true, 4))));
            prefs.setProperty(alone ? 575 : 523, identityText(editor.midi.portIdentity(
                                                     bridgedPortName(24, false, 4), true)));
            prefs.setProperty(alone ? 579 : 527, QVariant::fromValue<qulonglong>(0x20));
            prefs.setProperty(alone ? 580 : 528, 1u);
        }
        {
            SyncInitIEditorExtensions<Setup> dialog(nullptr, nullptr);
            dialog.EX_postInitialize(editor.api);
            dialog.show();
            const bool exposed = QTest::qWaitForWindowExposed(&dialog);
            ok = exposed && ok;
            // The controls paint into their buffers on the first passes.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            ok = window_picture::write(
                     window_picture::capture(dialog),
                     QStringLiteral("%1/%2.png")
                         .arg(QString::fromLocal8Bit(argv[1]), QLatin1String(p.name))
                         .toLocal8Bit()
                         .constData()) &&
                 ok;
            dialog.hide();
        }
        editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
    }
    server->release();
    return ok ? 0 : 1;
}
