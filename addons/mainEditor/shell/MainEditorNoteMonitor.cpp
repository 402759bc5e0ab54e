// The note monitor: notes the instrument sends light the note lamps of the parts listening on
// their channel (the voice lamp in voice mode). The memory API calls the note callbacks on its
// MIDI receive thread; the callbacks only queue each note for the window's own thread (one
// posted event drains a batch), so that no window or mixer state is touched from the receive
// thread and no note allocates.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

namespace {

constexpr int kLowestNote = 21;
constexpr int kHighestNote = 108;
constexpr short kSystemElement = 1;
constexpr short kBasicReceiveChannel = 5;
constexpr int kOmni = 16;
constexpr short kMultiPartElement = 47;
constexpr short kPartReceiveChannel = 2;

bool onKeyboard(int note) {
    return note >= kLowestNote && note <= kHighestNote;
}

// The memory API holds its note lock while it calls, and the window clears both callbacks
// under that lock before it goes: the window and its note queue are whole while the note is
// queued.
void handOn(QObject* receiver, bool on, int channel, int note, int velocity) {
    // By class name: a window made by another copy of this code (the add-on loaded beside a
    // build of its library) has its own meta-object, which a cast would not recognise.
    if (receiver == nullptr || !receiver->inherits("MainEditorIEditorExtensions"))
        return;
    static_cast<W*>(receiver)->queueNote(on, channel, note, velocity);
}

} // namespace

void noteOnCallBack(QObject* receiver, int channel, int note, int velocity) {
    handOn(receiver, true, channel, note, velocity);
}

void noteOffCallBack(QObject* receiver, int channel, int note, int velocity) {
    handOn(receiver, false, channel, note, velocity);
}

void W::queueNote(bool on, int channel, int note, int velocity) {
    noteHandOver.push({on, channel, note, velocity});
}

void W::deliverNote(const NoteHandOver::Note& note) {
    if (note.on)
        noteOnReceive(note.channel, note.note, note.velocity);
    else
        noteOffReceive(note.channel, note.note, note.velocity);
}

// The large mixer first, then the small one, as both show the note.
void W::voiceLamp(bool on) {
    if (mixerVoiceL)
        mixerVoiceL->updateNoteOn(on);
    if (mixerVoiceS)
        mixerVoiceS->updateNoteOn(on);
}

void W::partLamp(int part, bool on) {
    if (mixerPartL)
        mixerPartL->updateNoteOn(part, on);
    if (mixerPartS)
        mixerPartS->updateNoteOn(part, on);
}

void W::setNoteMonitor(bool enable) {
    if (!api)
        return;
    if (enable)
        api->MAPI_setNoteOnCallback(noteOnCallBack, this);
    else
        api->MAPI_clearNoteOnCallback();
}

void W::noteOnReceive(int ch, int note, int velocity) {
    if (!api || !onKeyboard(note) || ch < 0 || ch > 15)
        return;
    if (velocity == 0) {
        noteOffReceive(ch, note, 0);
        return;
    }
    if (voiceModeOn) {
        const int receive =
            api->MAPI_getIndParam(kSystemElement, kBasicReceiveChannel, 0, false, nullptr);
        if (receive != ch && receive != kOmni)
            return;
        voiceLamp(true);
        voiceNoteChannel = ch;
        if (keyboard)
            keyboard->noteOnReceive(ch, note, velocity);
        return;
    }
    for (int part = 0; part < kPartCount; ++part) {
        const int receive = api->MAPI_getIndParam(kMultiPartElement, kPartReceiveChannel,
                                                  static_cast<short>(part), false, nullptr);
        if (receive != ch)
            continue;
        partLamp(part, true);
        partNoteChannels.at(static_cast<std::size_t>(part)) = ch;
        if (part == selectPart && keyboard)
            keyboard->noteOnReceive(ch, note, velocity);
    }
}

void W::noteOffReceive(int ch, int note, int velocity) {
    if (!onKeyboard(note) || ch < 0 || ch > 15)
        return;
    if (voiceModeOn) {
        if (voiceNoteChannel == ch) {
            voiceLamp(false);
        }
    } else {
        for (int part = 0; part < kPartCount; ++part) {
            if (partNoteChannels.at(static_cast<std::size_t>(part)) != ch)
                continue;
            partLamp(part, false);
        }
    }
    // The panel releases the key only on the channel its note-on came on.
    if (keyboard)
        keyboard->noteOffReceive(ch, note, velocity);
}

void W::allNoteOff() {
    // Notes that came before the lamps go out are handled first: a note-on run after them
    // would light a lamp whose note-off the suspended reception no longer passes on.
    noteHandOver.drain();
    if (voiceModeOn)
        voiceLamp(false);
    else
        for (int part = 0; part < kPartCount; ++part)
            partLamp(part, false);
    if (keyboard)
        keyboard->allNoteOff();
}
