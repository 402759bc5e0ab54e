#include "addons/effects/toolkit/buffers/YMidiEvent.h"

void YMidiEvent::BeginProcess() {
    notes_.BeginProcess();
    controllers_.BeginProcess();
    pitchBend_.BeginProcess();
}

void YMidiEvent::EndProcess() {
    notes_.EndProcess();
    controllers_.EndProcess();
    pitchBend_.EndProcess();
}

void YMidiEvent::AddEvent(int status, int data1, int data2, std::int64_t frame) {
    switch (status & 0xF0) {
    case 0x80:
        notes_.AddNoteOff(status, data1, data2, frame);
        break;
    case 0x90:
        notes_.AddNoteOn(0, data1, data2, frame);
        break;
    case 0xB0:
        controllers_.AddControlChange(status, data1, data2, frame);
        if (data1 == kControllerAllNotesOff && IsMidiDataByte(data2)) {
            notes_.AddAllNoteOff(status, data1, data2, frame);
        }
        break;
    case 0xE0:
        pitchBend_.AddPitchBend(status, data1, data2, frame);
        break;
    default:
        break;
    }
}
