// Writes the voice mixers and the multi-common pages as they paint, bound to the served
// parameter model, into the folder given: the large voice mixer wide and medium and the small
// one with the voice row selected and a note sounding, and the multi name, micro tuning (table
// 4), controller assign, multi-common effect and master effect and EQ (band 2 highlighted)
// pages.
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonEffect.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQ.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "console/maps/EditorValues.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>
#include <QEnterEvent>

#include <functional>

namespace {

void voice(J5VIMemAPI_vst_rack_qx& api) {
    setNamed(api, {
                      {"00kMultiPartVoice/kBankSelectMsb", 63},
                      {"00kMultiPartVoice/kBankSelectLsb", 0},
                      {"00kMultiPartVoice/kProgramNumber", 12},
                      // After the voice is chosen: choosing it brings its own categories.
                      {"00kVoiceCommonParam8/kVoiceCategory1Main", 0},
                      {"00kVoiceCommonParam8/kVoiceCategory2Main", 1},
                      {"00kMultiPartParam8/kVolume", 90},
                      {"00kSystemParam8/kMasterVolume", 110},
                      {"00kEditFlag/kVoice", 1},
                  });
}

template <class Mixer>
bool mixer(J5VIMemAPI_vst_rack_qx& api, const QString& file,
           const std::function<void(Mixer&)>& state) {
    MainEditorIEditorExtensions_vst_rack_qx window;
    Mixer m(&window, &window);
    m.move(0, 21);
    NS_Utilities_vst_rack_qx::adjustFont(&m);
    m.initialize(&api);
    voice(api);
    m.setVoicePart();
    m.updateNoteOn(true);
    state(m);
    window.show();
    m.show();
    return grabPicture(m, file);
}

template <class Page>
bool page(J5VIMemAPI_vst_rack_qx& api, const QString& file,
          const std::function<void(Page&)>& state) {
    MainEditorIEditorExtensions_vst_rack_qx window;
    Page p(&window);
    NS_Utilities_vst_rack_qx::adjustFont(&p);
    p.initialize(&api);
    state(p);
    p.show();
    return grabPicture(p, file);
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    const QString folder = pictureFolder(argc, argv, "voice_mode_pictures");
    if (folder.isEmpty())
        return 2;
    console_test::RecordingMemAPI* api = session.api;

    bool ok = mixer<MixerVoiceL>(*api, folder + "/mixer-voice-large-wide.png", [](MixerVoiceL&) {});
    ok &= mixer<MixerVoiceL>(*api, folder + "/mixer-voice-large-medium.png",
                             [](MixerVoiceL& m) { m.stretch(false); });
    ok &= mixer<MixerVoiceS>(*api, folder + "/mixer-voice-small.png", [](MixerVoiceS&) {});
    ok &= page<MultiCommonMultiName>(*api, folder + "/page-multi-name.png",
                                     [](MultiCommonMultiName&) {});
    ok &= page<MultiCommonMicroTuning>(
        *api, folder + "/page-micro-tuning.png", [&](MultiCommonMicroTuning&) {
            setNamed(*api, QStringLiteral("00kEditorState/kMicroTuningNumber"), 3);
            QCoreApplication::processEvents();
        });
    ok &= page<MultiCommonControllerAssign>(*api, folder + "/page-controller-assign.png",
                                            [](MultiCommonControllerAssign&) {});
    ok &= page<MultiCommonEffect>(*api, folder + "/effect-multi-common.png",
                                  [](MultiCommonEffect&) {});
    ok &= page<MultiCommonMasterFXEQ>(
        *api, folder + "/effect-master-eq.png", [&](MultiCommonMasterFXEQ& p) {
            setNamed(*api, QStringLiteral("00kMultiMasterEqParam8/kEqGain3"), 72);
            setNamed(*api, QStringLiteral("00kMultiMasterEqParam8/kEqGain1"), 58);
            setNamed(*api, QStringLiteral("00kMultiMasterEqParam8/kEqShape1"), 0);
            QCoreApplication::processEvents();
            // The mouse on the mid band's gain readout.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(p.textMidGain, &enter);
        });

    return ok ? 0 : 1;
}
