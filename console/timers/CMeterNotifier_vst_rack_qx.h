#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QString>

class J5VIMemAPI_vst_rack_qx;
class QTimer;

// The byte type of the meter signal, whose signature the effect editors connect by text.
typedef unsigned char BYTE;

// A level meter of the instrument for an effect editor: bound to a meter parameter (the master
// effect's, element 212, or an insertion block's, elements 213 and 214 per part), it asks the
// instrument for that meter's value as soon as it starts and every kRequestIntervalMs while the
// editor is online, and turns the meter data the receiver reports into the parameter's value,
// which the receiver's slot follows. Offline it stops asking and the meter drops to 0. Its Qt
// class name is "CMeterNotifier"; it lives on the Qt thread, where its timer runs.
class CMeterNotifier : public CSimpleNotifier_vst_rack_qx {
    Q_OBJECT

public:
    static constexpr int kRequestIntervalMs = 8000;

    // Binds the notifier to the named address at index (a meter block's parameter, as
    // "FCkVoiceInsertionBlockMeter/kLevelMeter"), its value connected to the receiver's slot (a
    // slot text with its type prefix), and follows the editor's online state.
    CMeterNotifier(J5VIMemAPI_vst_rack_qx* api, QObject* receiver, const QString& namedAddress,
                   int index, const char* slot);
    ~CMeterNotifier() override;
    CMeterNotifier(const CMeterNotifier&) = delete;
    CMeterNotifier& operator=(const CMeterNotifier&) = delete;

    // The binding's end, then start().
    void applyConnection(int channel) override;
    // The meter's address at the instrument, once started on a meter parameter.
    const J5VEditorMidi_vst_rack_qx::Address& meterAddress() const { return meter; }
    bool isPolling() const;

public slots:
    // Takes the meter's address from the bound parameter and, for a meter, asks at once and
    // then every kRequestIntervalMs.
    void start();
    void stop();
    // Meter data as the receiver reports it (at least 11 bytes: the parameter change at the
    // meter's address with two data bytes); the value is d1 + 256 * d2.
    void receiveMIDI(int nBytes, BYTE* pData);

protected slots:
    void updateOnline();
    // Asks the instrument for the meter's value while online.
    void postMeterRequest();
    // The instrument needs no message to stop sending meter data: nothing is sent.
    void postMeterStopRequest();

private:
    void stopTimer();

    J5VEditorMidi_vst_rack_qx::Address meter{0, 0, 0};
    J5VIMemAPI_vst_rack_qx* memApi;
    QTimer* timer;
};

using CMeterNotifier_vst_rack_qx = CMeterNotifier;
