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
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPixmap>

#include <cstdio>
#include <functional>

namespace {

void set(J5VIMemAPI_vst_rack_qx& api, const char* name, int value) {
    QObject owner;
    CSimpleNotifier* n = CSimpleNotifier::Create(api, &owner, QLatin1String(name), 0, nullptr);
    api.MAPI_setIndParam(n->element(), n->param(), n->channel(), value,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void voice(J5VIMemAPI_vst_rack_qx& api) {
    set(api, "00kMultiPartVoice/kBankSelectMsb", 63);
    set(api, "00kMultiPartVoice/kBankSelectLsb", 0);
    set(api, "00kMultiPartVoice/kProgramNumber", 12);
    // After the voice is chosen: choosing it brings its own categories.
    set(api, "00kVoiceCommonParam8/kVoiceCategory1Main", 0);
    set(api, "00kVoiceCommonParam8/kVoiceCategory2Main", 1);
    set(api, "00kMultiPartParam8/kVolume", 90);
    set(api, "00kSystemParam8/kMasterVolume", 110);
    set(api, "00kEditFlag/kVoice", 1);
    QCoreApplication::processEvents();
}

bool save(QWidget& widget, const QString& file) {
    QApplication::processEvents();
    if (!widget.grab().save(file)) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(file));
        return false;
    }
    return true;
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
    return save(m, file);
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
    return save(p, file);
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
    // Online and in step, as the editor is with an instrument: the views read the model.
    api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                          EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);

    bool ok = mixer<MixerVoiceL>(*api, folder + "/mixer-voice-large-wide.png", [](MixerVoiceL&) {});
    ok &= mixer<MixerVoiceL>(*api, folder + "/mixer-voice-large-medium.png",
                             [](MixerVoiceL& m) { m.stretch(false); });
    ok &= mixer<MixerVoiceS>(*api, folder + "/mixer-voice-small.png", [](MixerVoiceS&) {});
    ok &= page<MultiCommonMultiName>(*api, folder + "/page-multi-name.png",
                                     [](MultiCommonMultiName&) {});
    ok &= page<MultiCommonMicroTuning>(*api, folder + "/page-micro-tuning.png",
                                       [&](MultiCommonMicroTuning&) {
                                           set(*api, "00kEditorState/kMicroTuningNumber", 3);
                                           QCoreApplication::processEvents();
                                       });
    ok &= page<MultiCommonControllerAssign>(*api, folder + "/page-controller-assign.png",
                                            [](MultiCommonControllerAssign&) {});
    ok &= page<MultiCommonEffect>(*api, folder + "/effect-multi-common.png",
                                  [](MultiCommonEffect&) {});
    ok &= page<MultiCommonMasterFXEQ>(
        *api, folder + "/effect-master-eq.png", [&](MultiCommonMasterFXEQ& p) {
            set(*api, "00kMultiMasterEqParam8/kEqGain3", 72);
            set(*api, "00kMultiMasterEqParam8/kEqGain1", 58);
            set(*api, "00kMultiMasterEqParam8/kEqShape1", 0);
            QCoreApplication::processEvents();
            // The mouse on the mid band's gain readout.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(p.textMidGain, &enter);
        });

    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    api->Release();
    server->release();
    return ok ? 0 : 1;
}
