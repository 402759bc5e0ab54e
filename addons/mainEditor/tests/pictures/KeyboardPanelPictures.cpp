// Writes the keyboard panel as it paints, bound to the served parameter model, into the folder
// given: online with named quick setups and a received note sounding, with a drum voice, and
// during a mixing compare.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

void set(J5VIMemAPI_vst_rack_qx& api, const QString& name, int value) {
    QObject owner;
    CSimpleNotifier* n = CSimpleNotifier::Create(api, &owner, name, 0, nullptr);
    api.MAPI_setIndParam(n->element(), n->param(), n->channel(), value,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void nameQuickSetup(J5VIMemAPI_vst_rack_qx& api, int block, const QString& name) {
    CSimpleNotifier probe;
    probe.setNamedAddress(QStringLiteral("FDkSystemQuickSetup/kName"));
    api.MAPI_assignServerBlock(&probe, block);
    api.MAPI_setStringParam(probe.element(), probe.param(), probe.channel(), name);
}

void sound(J5VIMemAPI_vst_rack_qx& api) {
    api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                         EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    set(api, QStringLiteral("00kMultiPartParam8/kOutputSelect"), 0);
    set(api, QStringLiteral("00kMultiCommonParam8/kKnobFunctionSelect"), 0);
    set(api, QStringLiteral("00kEditorState/kSelectQuickSetup"), 2);
    set(api, QStringLiteral("00kVoiceCommonParam8/kControllerSet1Destination"), 3);
    set(api, QStringLiteral("00kVoiceCommonParam8/kControllerSet2Source"), 1);
    set(api, QStringLiteral("00kVoiceAuditionParam16/kPhraseNumber"), 7);
    nameQuickSetup(api, 0, QStringLiteral("Live"));
    nameQuickSetup(api, 1, QStringLiteral("Studio Session"));
    QCoreApplication::processEvents();
}

// Shows the panel, lets it paint and saves it; false when the picture was not written.
bool write(J5VIMemAPI_vst_rack_qx& api, const QString& file,
           const std::function<void(MainEditorIEditorExtensions_vst_rack_qx&, Keyboard&)>& state) {
    MainEditorIEditorExtensions_vst_rack_qx window;
    window.resize(1014, 109);
    Keyboard panel(&window, &window);
    NS_Utilities_vst_rack_qx::adjustFont(&panel);
    panel.initialize(&api);
    sound(api);
    panel.updateQuickSetupSetting();
    state(window, panel);
    window.show();
    QApplication::processEvents();
    return window_picture::write(panel.grab().toImage(), qPrintable(file));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    console_test::SettingsPrefs prefs;
    auto* api = new console_test::RecordingMemAPI;
    api->MAPI_associate(nullptr, &prefs, 0, nullptr);

    bool ok = write(*api, folder + "/keyboard-panel-normal.png",
                    [](auto&, Keyboard& panel) { panel.noteOnReceive(0, 60, 100); });
    ok &= write(*api, folder + "/keyboard-panel-drum.png", [&](auto&, Keyboard& panel) {
        set(*api, QStringLiteral("00kVoiceCommon/kType"), 1);
        QCoreApplication::processEvents();
        panel.keyboardInstrument->setMouseElement(panel.keyboardInstrument->drumKeyMin + 12);
    });
    set(*api, QStringLiteral("00kVoiceCommon/kType"), 0);
    ok &= write(*api, folder + "/keyboard-panel-compare.png",
                [](MainEditorIEditorExtensions_vst_rack_qx& window, Keyboard& panel) {
                    window.compareKind = 0;
                    panel.compareMode(true);
                });

    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    api->Release();
    server->release();
    return ok ? 0 : 1;
}
