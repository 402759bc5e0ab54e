// Writes the keyboard panel as it paints, bound to the served parameter model, into the folder
// given: online with named quick setups and a received note sounding, with a drum voice, with
// the knobs on their EQ page, and during a mixing compare.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>

#include <functional>

namespace {

// The probe turns the named address into an element, param and channel. These are read only after
// the assign call has been handed the probe, so the name goes to the block asked for.
void nameQuickSetup(J5VIMemAPI_vst_rack_qx& api, int block, const QString& name) {
    CSimpleNotifier probe;
    probe.setNamedAddress(QStringLiteral("FDkSystemQuickSetup/kName"));
    api.MAPI_assignServerBlock(&probe, block);
    api.MAPI_setStringParam(probe.element(), probe.param(), probe.channel(), name);
}

// Runs for every picture over the one shared session, so each starts from these values. The voice
// type is not among them: a picture that changes it must be followed by a reset in main.
void sound(J5VIMemAPI_vst_rack_qx& api) {
    api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                         EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    setNamed(api, {
                      {"00kMultiPartParam8/kOutputSelect", 0},
                      {"00kMultiCommonParam8/kKnobFunctionSelect", 0},
                      {"00kEditorState/kSelectQuickSetup", 2},
                      {"00kVoiceCommonParam8/kControllerSet1Destination", 3},
                      {"00kVoiceCommonParam8/kControllerSet2Source", 1},
                      {"00kVoiceAuditionParam16/kPhraseNumber", 7},
                  });
    nameQuickSetup(api, 0, QStringLiteral("Live"));
    nameQuickSetup(api, 1, QStringLiteral("Studio Session"));
    QCoreApplication::processEvents();
}

// Shows the panel, lets it paint and saves it; false when the picture was not written.
bool write(J5VIMemAPI_vst_rack_qx& api, const QString& file,
           const std::function<void(MainEditorIEditorExtensions_vst_rack_qx&, Keyboard&)>& state) {
    // Declared before the panel, which is given pointers to it: locals are destroyed in reverse
    // order, so the panel goes first.
    MainEditorIEditorExtensions_vst_rack_qx window;
    window.resize(1014, 109);
    Keyboard panel(&window, &window);
    NS_Utilities_vst_rack_qx::adjustFont(&panel);
    panel.initialize(&api);
    sound(api);
    panel.updateQuickSetupSetting();
    // Has to follow sound, which would otherwise overwrite what the state sets, such as knob
    // function 2 with 0.
    state(window, panel);
    window.show();
    return grabPicture(panel, file);
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    const QString folder = pictureFolder(argc, argv, "keyboard_panel_pictures");
    if (folder.isEmpty())
        return 2;
    console_test::RecordingMemAPI* api = session.api;

    bool ok = write(*api, folder + "/keyboard-panel-normal.png",
                    [](auto&, Keyboard& panel) { panel.noteOnReceive(0, 60, 100); });
    // Unlike &&, &= evaluates its right side even after a failure, so one bad picture does not
    // keep the others from being written.
    ok &= write(*api, folder + "/keyboard-panel-drum.png", [&](auto&, Keyboard& panel) {
        setNamed(*api, QStringLiteral("00kVoiceCommon/kType"), 1);
        // Handles pending events before drumKeyMin is read, so that the panel can react to the new
        // type first.
        QCoreApplication::processEvents();
        panel.keyboardInstrument->setMouseElement(panel.keyboardInstrument->drumKeyMin + 12);
    });
    setNamed(*api, QStringLiteral("00kVoiceCommon/kType"), 0);
    ok &= write(*api, folder + "/keyboard-panel-eq.png", [&](auto&, Keyboard&) {
        setNamed(*api, QStringLiteral("00kMultiCommonParam8/kKnobFunctionSelect"), 2);
        QCoreApplication::processEvents();
    });
    // The next write sets 0 as well, through sound, but only after its panel is initialized; with
    // the reset here that panel already binds to 0.
    setNamed(*api, QStringLiteral("00kMultiCommonParam8/kKnobFunctionSelect"), 0);
    ok &= write(*api, folder + "/keyboard-panel-compare.png",
                [](MainEditorIEditorExtensions_vst_rack_qx& window, Keyboard& panel) {
                    window.compareKind = 0;
                    panel.compareMode(true);
                });

    // 1 stands for a picture that failed, 2 above for a missing folder.
    return ok ? 0 : 1;
}
