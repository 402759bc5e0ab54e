#include "console/timers/CMeterNotifier_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/midi/ParameterRequestWriter.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QTimer>

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

// The meter parameters and the high address byte of their meter at the instrument.
constexpr short kMasterEffectMeter = 212;
constexpr short kInsertionBlockAMeter = 213;
constexpr short kInsertionBlockBMeter = 214;
// F0 43 1n 7F 03 AH AM AL d1 d2 F7.
constexpr int kMeterMessageLength = 11;
constexpr int kFirstDataByte = 8;

bool onQtThread() {
    return NS_Utilities_vst_rack_qx::mainThreadRunning();
}

} // namespace

CMeterNotifier::CMeterNotifier(J5VIMemAPI_vst_rack_qx* api, QObject* receiver,
                               const QString& namedAddress, int index, const char* slot)
    : memApi(api), timer(new QTimer(this)) {
    if (!memApi)
        return;
    if (onQtThread()) {
        connect(timer, &QTimer::timeout, this, &CMeterNotifier::postMeterRequest);
        if (J5VQObject* qself = memApi->qself())
            connect(qself, &J5VQObject::meterLevelReceived, this, &CMeterNotifier::receiveMIDI);
    }
    // The online state first: it shows its value as it binds, which starts the meter; bound
    // before, the meter would be asked for twice at once.
    CSimpleNotifier_vst_rack_qx::Create(*memApi, this, QStringLiteral("00kEditorState/kOnline"), 0,
                                        SLOT(updateOnline()));
    CSimpleNotifier_vst_rack_qx::Create(*memApi, receiver, namedAddress, index, slot, this);
}

CMeterNotifier::~CMeterNotifier() {
    stopTimer();
}

void CMeterNotifier::stopTimer() {
    if (timer->isActive() && onQtThread())
        timer->stop();
}

bool CMeterNotifier::isPolling() const {
    return timer->isActive();
}

void CMeterNotifier::applyConnection(int channel) {
    CSimpleNotifier_vst_rack_qx::applyConnection(channel);
    start();
}

void CMeterNotifier::start() {
    stopTimer();
    switch (element()) {
    case kMasterEffectMeter:
        meter = kMasterEffectAdrs;
        break;
    case kInsertionBlockAMeter:
    case kInsertionBlockBMeter: {
        const Address& block =
            element() == kInsertionBlockAMeter ? kInsertionEffectAAdrs : kInsertionEffectBAdrs;
        // Without a part there is no meter to ask for.
        if (channel() < 0) {
            meter = meter.withLow(0);
            return;
        }
        meter = block.withMiddle(static_cast<unsigned char>(channel()));
        break;
    }
    default:
        return;
    }
    postMeterRequest();
    if (onQtThread())
        timer->start(kRequestIntervalMs);
}

void CMeterNotifier::stop() {
    stopTimer();
}

void CMeterNotifier::postMeterRequest() {
    if (memApi && memApi->onlineState() == EditorValues::kOnlineInStep)
        writeParameterRequest(*memApi, meter);
}

void CMeterNotifier::postMeterStopRequest() {}

void CMeterNotifier::receiveMIDI(int nBytes, BYTE* pData) {
    if (!pData || nBytes < kMeterMessageLength)
        return;
    // Offline the meter shows no level: an answer still on its way when the editor went
    // offline must not bring the last one back.
    if (!memApi || memApi->onlineState() != EditorValues::kOnlineInStep)
        return;
    CParameterChange change;
    change.setAddress(meter);
    if (!change.compareAddress(nBytes, pData))
        return;
    setValue(pData[kFirstDataByte] + 256 * pData[kFirstDataByte + 1]);
}

void CMeterNotifier::updateOnline() {
    if (memApi && memApi->onlineState() == EditorValues::kOnlineInStep) {
        start();
        return;
    }
    stopTimer();
    setValue(0);
}
