// Writes pictures of the initialise mixing and part voice dialogs and of the VSTi setup for a
// person to look at: mixing with the normal switches and with a template, part voice with a
// normal and a drum voice, and the VSTi setup after Auto and with two channels on one port.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/init/InitMixing.h"
#include "addons/sync/init/InitPart.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <cstdio>
#include <functional>

using namespace console_test;

namespace {

constexpr short kVoiceCommon = 58;
constexpr short kVoiceType = 2;

// Shows the dialog over the editor, lets the caller set it up, and writes its picture.
template <class Dialog>
bool picture(J5VIMemAPI_vst_rack_qx* api, const QString& folder, const char* name,
             const std::function<void(Dialog&)>& arrange) {
    SyncInitIEditorExtensions<Dialog> dialog(nullptr, nullptr);
    dialog.EX_postInitialize(api);
    arrange(dialog);
    dialog.show();
    const bool exposed = QTest::qWaitForWindowExposed(&dialog);
    // The controls paint into their buffers on the first passes.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const bool written = window_picture::write(
        window_picture::capture(dialog),
        QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name)).toLocal8Bit().constData());
    dialog.hide();
    return exposed && written;
}

void set(J5VIMemAPI_vst_rack_qx* api, short element, short param, int value, short channel = 0) {
    api->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
}

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: sync_init_vsti_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    daw.offersAudioPorts = true;
    daw.audioPorts = {{"Mic 1", "sys|capture_1"},
                      {"KORAL-RACK QX Main L", "qx|main_l"},
                      {"KORAL-RACK QX Main R", "qx|main_r"},
                      {"KORAL-RACK QX 1", "qx|out_1"},
                      {"KORAL-RACK QX 2", "qx|out_2"},
                      {"KORAL-RACK QX 3", "qx|out_3"},
                      {"KORAL-RACK QX 4", "qx|out_4"},
                      {"Line In", "sys|line"}};
    editor.api->MAPI_setVSTConnectInterface(&daw);
    J5VIMemAPI_vst_rack_qx* api = editor.api;
    using namespace EditorValues;
    bool ok = true;

    // The multi common is selected on the part mixer: every switch on.
    set(api, kEditorState, kMode, 5);
    set(api, kEditorState, 6, 0);
    ok = picture<InitMixing>(api, folder, "init-mixing-normal",
                             [](InitMixing& d) { d.btnsPart->setOn(false, 3); }) &&
         ok;
    ok = picture<InitMixing>(api, folder, "init-mixing-template",
                             [](InitMixing& d) { d.lstTemplate->setValue(2); }) &&
         ok;

    set(api, kEditorState, kSelectPart, 2);
    set(api, kVoiceCommon, kVoiceType, 0, 2);
    ok = picture<InitPart>(api, folder, "init-part-normal",
                           [](InitPart& d) {
                               d.btnsElement->setOn(false, 5);
                               d.btnsElement->setOn(false, 6);
                           }) &&
         ok;
    set(api, kVoiceCommon, kVoiceType, 1, 2);
    ok = picture<InitPart>(api, folder, "init-part-drum",
                           [](InitPart& d) {
                               d.clearClicked();
                               d.btnCommon->setChecked(true);
                               for (int key : {0, 2, 4, 5, 7, 12, 14, 16, 30, 36, 48})
                                   d.drumkeySelectKeyboard->setElementOnOff(key, true);
                           }) &&
         ok;

    ok =
        picture<SetupVSTi>(api, folder, "vsti-setup-auto", [](SetupVSTi& d) { d.autoSetPort(); }) &&
        ok;
    prefs.setProperty(542, QStringLiteral("qx|main_l"));
    prefs.setProperty(545, QStringLiteral("qx|main_l"));
    prefs.setProperty(543, QStringLiteral("sys|line"));
    ok = picture<SetupVSTi>(api, folder, "vsti-setup-conflict", [](SetupVSTi&) {}) && ok;

    editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
    server->release();
    return ok ? 0 : 1;
}
