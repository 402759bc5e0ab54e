/*
 * Copies a part's state out of the memory API and writes it back on request. take records the
 * mode, and that flag decides which images are filled and later which are written. To undo a pick,
 * changeVoiceBack runs before writeBack, whose images then replace what the voice change loaded,
 * and putBackMarks comes last, since it compares the whole document.
 */
#include "addons/mainEditor/libraries/LibraryPartSnapshot.h"

#include "addons/mainEditor/libraries/LibraryAddresses.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

using namespace LibraryAddresses;

void LibraryPartSnapshot::take(J5VIMemAPI_vst_rack_qx& api, int part) {
    const auto value = [&](short element, short param) {
        return api.MAPI_getIndParam(element, param, static_cast<short>(part), false, nullptr);
    };
    voiceEditFlag = value(kEditFlag, kEditFlagVoice);
    voiceMode = api.MAPI_isVoiceMode();
    // Voice mode keeps its voice at index 0 whatever the part, while multi mode uses the part's
    // own index. The images of the other mode aren't refreshed here, so they must not be read.
    if (voiceMode) {
        api.MAPI_getMultiParam(multi);
        api.MAPI_getArpeggioParam(arpeggio);
        api.MAPI_getVoiceParam(voice, 0);
        api.MAPI_getInitialMultiParam(initialMulti);
        api.MAPI_getInitialArpeggioParam(initialArpeggio);
        api.MAPI_getInitialVoiceParam(0, initialVoice);
    } else {
        api.MAPI_getMultiWithVoiceParam(multiWithVoice, part);
        api.MAPI_getArpeggioPartParam(arpeggioPart, part);
        api.MAPI_getVoiceParam(voice, part);
        api.MAPI_getInitialVoiceParam(part, initialVoice);
    }
    // These are read by part in both modes, as changeVoiceBack selects by part too.
    bankMsb = value(kMultiPartVoice, kBankSelectMsb);
    bankLsb = value(kMultiPartVoice, kBankSelectLsb);
    programNumber = value(kMultiPartVoice, kProgramNumber);
    documentMarks.take(api);
    origin = api.syncConsent().partHolding(voiceMode, part);
}

void LibraryPartSnapshot::changeVoiceBack(J5VIMemAPI_vst_rack_qx& api, int part) const {
    api.MAPI_voiceChange(part, static_cast<unsigned>(bankMsb), static_cast<unsigned>(bankLsb),
                         static_cast<unsigned>(programNumber), true, false);
}

void LibraryPartSnapshot::writeBack(J5VIMemAPI_vst_rack_qx& api, int part, Order order) const {
    api.MAPI_setUpdatesEnabled(false);
    const int voicePart = voiceMode ? 0 : part;
    const auto writeVoice = [&] { api.MAPI_setVoiceParam(voice, voicePart); };
    // In multi mode only this part's arpeggio settings: the other parts' may have changed
    // meanwhile (from the instrument's panel, too) and stay as they are.
    const auto writeArpeggio = [&] {
        if (voiceMode)
            api.MAPI_setArpeggioParam(arpeggio);
        else
            api.MAPI_setArpeggioPartParam(arpeggioPart, part);
    };
    // Each mode writes just the images that take filled for it: in multi mode no unedited arpeggio
    // or multi base was taken.
    if (voiceMode) {
        api.MAPI_setInitialVoiceParam(0, initialVoice);
        api.MAPI_setInitialArpeggioParam(initialArpeggio);
        api.MAPI_setInitialMultiParam(initialMulti);
    } else {
        api.MAPI_setInitialVoiceParam(part, initialVoice);
    }
    if (order == Order::VoiceFirst) {
        writeVoice();
        writeArpeggio();
    } else {
        writeArpeggio();
        writeVoice();
    }
    if (voiceMode)
        api.MAPI_setMultiParam(multi);
    else
        api.MAPI_setMultiWithVoiceParam(multiWithVoice, part);
    // Written after the images, so that the flag as taken stands over any change the writes above
    // made to it.
    api.MAPI_setIndParam(kEditFlag, kEditFlagVoice, static_cast<short>(part), voiceEditFlag,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    api.MAPI_setUpdatesEnabled(true);
    api.syncConsent().givePartBack(voiceMode, part, origin);
}
