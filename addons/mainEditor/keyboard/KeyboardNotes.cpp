// The keyboard panel's notes: what the keys play, what the instrument plays shown on the keys,
// the MIDI monitor and thru switches, and the drum-key initialisation.
#include "addons/mainEditor/keyboard/Keyboard.h"

#include "addons/mainEditor/keyboard/KeyboardConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"
#include "widgets/common/PointerShift.h"

#include <algorithm>

using namespace KeyboardConstants;

namespace {

// Upper halves of the MIDI status bytes; the lower four bits take the channel, so a note-on on
// channel 3 is 0x93.
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;

QString switchText(const char* head, bool on) {
    return QLatin1String(head) + QLatin1String(TwoHalfSpace) + QLatin1String(on ? "on" : "off");
}

} // namespace

// Needs api, which the callers check. Outside voice mode the part is read from the editor state,
// not from the panel's own part field. A value outside 0 to 15, such as 16, becomes channel 0 and
// is not passed on as a channel.
int Keyboard::noteChannel() const {
    const int channel =
        voiceModeOn ? api->MAPI_getIndParam(kSystemParam8, kBasicReceiveChannel, 0, false, nullptr)
                    : api->MAPI_getIndParam(EditorValues::kMultiPartParam8, kReceiveChannel,
                                            static_cast<short>(api->MAPI_getIndParam(
                                                EditorValues::kEditorState,
                                                EditorValues::kSelectPart, 0, false, nullptr)),
                                            false, nullptr);
    return channel >= 0 && channel <= kLastChannel ? channel : 0;
}

// Used for note-ons and note-offs alike. While the preference is on, its value replaces the played
// velocity; in either case the result is limited, so 200 becomes 127 and -5 becomes 0.
int Keyboard::fixedVelocity(int velocity) const {
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (prefs && prefs->getProperty(kPrefFixedVelocityOn).toInt() != 0)
        velocity = prefs->getProperty(kPrefFixedVelocity).toInt();
    // A stored preference may hold anything: a data byte above 127 would read as a status byte.
    return std::clamp(velocity, 0, 127);
}

// The status must already contain the channel. Key and velocity are cut to seven bits, as MIDI
// data bytes require.
void Keyboard::writeNote(int status, int key, int velocity) {
    const unsigned char bytes[3] = {static_cast<unsigned char>(status),
                                    static_cast<unsigned char>(key & 0x7F),
                                    static_cast<unsigned char>(velocity & 0x7F)};
    api->MAPI_writeMIDI(bytes, 3);
}

// The panel plays one note at a time: a note still held is released before the new one starts.
void Keyboard::keyboardOn(int key, int velocity) {
    if (!api)
        return;
    if (noteHeld)
        keyboardOff(heldNote, velocity);
    const int outVelocity = fixedVelocity(velocity);
    const int channel = noteChannel();
    writeNote(kNoteOn | (channel & 0x0F), key, outVelocity);
    noteHeld = true;
    // The note-off uses this stored channel, so a change of part, mode or receive channel while
    // the key is down does not leave the note sounding on the old channel.
    noteChannelHeld = channel;
    heldNote = key;
}

void Keyboard::keyboardOff(int key, int velocity) {
    if (!api)
        return;
    // A release for another key first ends the held note. The inner call gets heldNote itself, so
    // it does not recurse again, and it clears noteHeld. Releasing 62 while 60 is held thus sends
    // note-offs for 60 and then 62.
    if (noteHeld && key != heldNote)
        keyboardOff(heldNote, 0);
    writeNote(kNoteOff | (noteChannelHeld & 0x0F), key, fixedVelocity(velocity));
    noteHeld = false;
}

// A later note-on for the same key takes it over: after key 60 starts on channel 0 and again on
// channel 1, only a note-off on channel 1 releases it. Notes outside 0 to 127 are dropped, since
// they would index past the array.
void Keyboard::noteOnReceive(int channel, int note, int velocity) {
    if (note < 0 || note >= static_cast<int>(keyChannels.size()))
        return;
    keyChannels.at(static_cast<std::size_t>(note)) = channel;
    keyboardInstrument->receiveNoteOn(channel, note, velocity);
}

void Keyboard::noteOffReceive(int channel, int note, int velocity) {
    if (note < 0 || note >= static_cast<int>(keyChannels.size()) ||
        keyChannels.at(static_cast<std::size_t>(note)) != channel)
        return;
    keyChannels.at(static_cast<std::size_t>(note)) = -1;
    keyboardInstrument->receiveNoteOff(channel, note, velocity);
}

void Keyboard::allNoteOff() {
    keyboardInstrument->allNoteOff();
}

void Keyboard::changeMidiMoniterSwitch(bool on) {
    if (!mainWindow)
        return;
    mainWindow->appendInfoMessageList(midiMonitorSw, switchText(MidiMonitor, on));
    mainWindow->setNoteMonitor(on);
}

void Keyboard::changeMidiThruSwitch(bool on) {
    if (!api || api->MAPI_getVSTHostType() != VSTHostType::kHostTypeStandalone)
        return;
    if (mainWindow)
        mainWindow->appendInfoMessageList(midiThruSw, switchText(MIDIThru, on));
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (!prefs)
        return;
    // The value must be set before the write, which is handed this same preferences object.
    prefs->setProperty(kPrefMidiThru, on ? 1 : 0);
    UserPreferences::write(prefs);
}

// Does nothing for a normal voice. The API takes one flag for each of the 73 drum keys, and at
// most one is set here: the selected key's. An index outside 0 to 72 sets none.
void Keyboard::drumInitialize(bool withWave) {
    if (!api || !drumVoice)
        return;
    const int index =
        keyboardInstrument->convertNoteToElement(keyboardInstrument->getSelectElementValue());
    bool keys[kDrumKeys] = {};
    if (index >= 0 && index < kDrumKeys)
        keys[index] = true;
    api->MAPI_voiceInitDrum(part, false, withWave, false, keys);
}

// More than a query: a true result has also moved the selection to the key under the pointer. A
// false result leaves the selection as it was.
bool Keyboard::canDrumInitialize(const QPoint& globalPos) {
    if (!mainWindow || !drumVoice || !mainWindow->canVoiceInitialize())
        return false;
    // The keys are found where the mouse finds them, with the controls' pointer correction.
    const int key = keyboardInstrument->getKeyFromPosCalcWidthArea(
        keyboardInstrument->mapFromGlobal(globalPos) + kPointerShift);
    if (!keyboardInstrument->checkElementRange(key))
        return false;
    keyboardInstrument->setMouseElement(key);
    return true;
}
