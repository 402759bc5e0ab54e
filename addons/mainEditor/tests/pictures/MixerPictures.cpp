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
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "utilities/text/FontFunctions.h"

#include <QApplication>

#include <functional>

namespace {

QString part(int i, const char* address) {
    return QString::number(i, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
           QLatin1String(address);
}

void mixing(J5VIMemAPI_vst_rack_qx& api) {
    for (int i = 0; i < 16; ++i) {
        setNamed(api, part(i, "kMultiPartParam8/kVolume"), 40 + 5 * i);
        setNamed(api, part(i, "kMultiPartParam8/kPan"), 64 + (i % 2 ? 3 * i : -3 * i));
        setNamed(api, part(i, "kPartMuteParam8/kMuteSwitch"), i % 5 == 4);
        setNamed(api, part(i, "kVoiceCommonParam8/kVoiceCategory1Main"), i);
        setNamed(api, part(i, "kVoiceCommonParam8/kVoiceCategory2Main"), (i * 3) % 17);
    }
    setNamed(api, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 2);
    setNamed(api, QStringLiteral("00kPartSoloParam8/kSoloSwitch"), 1);
    setNamed(api, QStringLiteral("00kSystemParam8/kMasterVolume"), 100);
    setNamed(api, QStringLiteral("01kMultiAudioInputPartParam8/kVolume"), 90);
    setNamed(api, QStringLiteral("01kMultiAudioInputPartParam8/kPan"), 40);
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
    return grabPicture(mixer, file);
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    const QString folder = pictureFolder(argc, argv, "mainEditor_mixer_pictures");
    if (folder.isEmpty())
        return 2;
    console_test::RecordingMemAPI* api = session.api;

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

    return ok ? 0 : 1;
}
