#pragma once

#include "addons/mainEditor/libraries/LibraryDocumentMarks.h"
#include "console/sync/SyncConsent.h"

#include <QByteArray>

class J5VIMemAPI_vst_rack_qx;

// What a pick in a part's library panel replaces, as the panel takes it when it is set to the
// part, for its Cancel to give back: the part's voice (bank select and program number), its
// voice edit flag, the parameter images a voice change rewrites and the document's own change
// marks. In voice mode that is the
// whole multi, arpeggio and voice with their unedited bases; in multi mode only this part's
// settings, so that other parts' edits made while the panel is open stand.
class LibraryPartSnapshot {
public:
    void take(J5VIMemAPI_vst_rack_qx& api, int part);
    // Selects the part's voice of the snapshot again, waiting for the instrument's answer.
    void changeVoiceBack(J5VIMemAPI_vst_rack_qx& api, int part) const;
    // Which goes back first, the voice or the arpeggio settings: each panel keeps its own order.
    enum class Order { VoiceFirst, ArpeggioFirst };
    // Writes the images and the voice edit flag back with the views' updates held; what was
    // taken is written, in the mode it was taken in, whatever the mode is now. The part then
    // holds the origin it held when taken, as its data is again what it was (the voice change
    // back gave it the origin of the editor's copy of its slot).
    void writeBack(J5VIMemAPI_vst_rack_qx& api, int part, Order order = Order::VoiceFirst) const;
    // Once everything went back (and out to the instrument): the document's own change marks
    // as they were, when the document is again what it was (LibraryDocumentMarks).
    void putBackMarks(J5VIMemAPI_vst_rack_qx& api) const { documentMarks.putBackIfUnchanged(api); }

private:
    bool voiceMode = false;
    int voiceEditFlag = 0;
    int bankMsb = 0;
    int bankLsb = 0;
    int programNumber = 0;
    QByteArray multiWithVoice;
    QByteArray arpeggioPart;
    QByteArray multi;
    QByteArray arpeggio;
    QByteArray voice;
    QByteArray initialVoice;
    QByteArray initialMulti;
    QByteArray initialArpeggio;
    LibraryDocumentMarks documentMarks;
    SyncConsent::PartHolding origin;
};
