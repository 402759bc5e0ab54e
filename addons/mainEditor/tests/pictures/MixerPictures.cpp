// Writes the part mixers as they paint, bound to the served parameter model, into the folder
// given: the large mixer wide, medium and in a mixing compare, and the small mixer, each with
// part 5 selected, a few parts muted, part 3 soloed and levels spread over the parts; and the
// audio-input mixers, large wide and medium and small, with the input strip selected.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <functional>

namespace {

void set(J5VIMemAPI_vst_rack_qx& api, const QString& name, int value) {
    QObject owner;
    CSimpleNotifier* n = CSimpleNotifier::Create(api, &owner, name, 0, nullptr);
    api.MAPI_setIndParam(n->element(), n->param(), n->channel(), value,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

QString part(int i, const char* address) {
    return QString::number(i, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
           QLatin1String(address);
}

void mixing(J5VIMemAPI_vst_rack_qx& api) {
    for (int i = 0; i < 16; ++i) {
        set(api, part(i, "kMultiPartParam8/kVolume"), 40 + 5 * i);
        set(api, part(i, "kMultiPartParam8/kPan"), 64 + (i % 2 ? 3 * i : -3 * i));
        set(api, part(i, "kPartMuteParam8/kMuteSwitch"), i % 5 == 4);
        set(api, part(i, "kVoiceCommonParam8/kVoiceCategory1Main"), i);
        set(api, part(i, "kVoiceCommonParam8/kVoiceCategory2Main"), (i * 3) % 17);
    }
    set(api, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 2);
    set(api, QStringLiteral("00kPartSoloParam8/kSoloSwitch"), 1);
    set(api, QStringLiteral("00kSystemParam8/kMasterVolume"), 100);
    set(api, QStringLiteral("01kMultiAudioInputPartParam8/kVolume"), 90);
    set(api, QStringLiteral("01kMultiAudioInputPartParam8/kPan"), 40);
    QCoreApplication::processEvents();
}

// Shows the mixer, lets it paint and saves it; false when the picture was not written.
template <class Mixer>
bool write(J5VIMemAPI_vst_rack_qx& api, const QString& file,
           const std::function<void(Mixer&)>& state) {
    MainEditorIEditorExtensions_vst_rack_qx window;
    Mixer mixer(&window, &window);
    mixer.move(0, 21);
    NS_Utilities_vst_rack_qx::adjustFont(&mixer);
    mixer.initialize(&api);
    mixing(api);
    if constexpr (requires { mixer.updateNoteOn(7, true); }) {
        mixer.setPart(4);
        mixer.updateNoteOn(7, true);
    } else {
        mixer.setPart(0);
    }
    state(mixer);
    window.show();
    QApplication::processEvents();
    const QPixmap picture = mixer.grab();
    if (!picture.save(file)) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(file));
        return false;
    }
    return true;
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

    bool ok = write<MixerPartL>(*api, folder + "/mixer-part-large-wide.png", [](MixerPartL&) {});
    ok &= write<MixerPartL>(*api, folder + "/mixer-part-large-medium.png",
                            [](MixerPartL& m) { m.stretch(false); });
    ok &= write<MixerPartL>(*api, folder + "/mixer-part-compare.png",
                            [](MixerPartL& m) { m.multiCompareMode(true); });
    ok &= write<MixerPartS>(*api, folder + "/mixer-part-small.png", [](MixerPartS&) {});
    ok &= write<MixerADhBusL>(*api, folder + "/mixer-audio-input-large.png", [](MixerADhBusL&) {});
    ok &= write<MixerADhBusL>(*api, folder + "/mixer-audio-input-large-medium.png",
                              [](MixerADhBusL& m) { m.stretch(false); });
    ok &= write<MixerADhBusS>(*api, folder + "/mixer-audio-input-small.png", [](MixerADhBusS&) {});

    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    api->Release();
    server->release();
    return ok ? 0 : 1;
}
