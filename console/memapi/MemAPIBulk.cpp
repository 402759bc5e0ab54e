#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kWaitBulkPollMs = 100;
// The receiver waits for no reply.
constexpr int kNoReply = -1;

} // namespace

Bulk::BulkType J5VIMemAPI_vst_rack_qx::bulkTypeChecker(Bulk::BulkType type) const {
    if (type != Bulk::CurrentMode)
        return type;
    return m_voiceMode ? Bulk::CurrentVoice : Bulk::CurrentMulti;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_prepareBulk(Bulk::BulkType type) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !MAPI_prefs())
        return E_FAIL;
    assistant->setDeviceNumber(preference(kPrefDeviceNumberId, 0));
    return assistant->makeAddressList(bulkTypeChecker(type)) ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_prepareBulk(VoiceBank::Bank bank, int number) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !MAPI_prefs())
        return E_FAIL;
    assistant->setDeviceNumber(preference(kPrefDeviceNumberId, 0));
    if (!assistant->makeAddressList(bank, number))
        return E_FAIL;
    // Stored by the musician: its content is the editor's to send from now on.
    if (bank == VoiceBank::kMV)
        m_consent.mixingVoiceKnown(number);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::prepareMultiPieces(bool common, SyncConsent::Parts parts) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !MAPI_prefs())
        return E_FAIL;
    assistant->setDeviceNumber(preference(kPrefDeviceNumberId, 0));
    return assistant->makeMultiPiecesList(common, static_cast<std::uint16_t>(parts.to_ulong()))
               ? S_OK
               : E_FAIL;
}

void J5VIMemAPI_vst_rack_qx::askForWhatTheEditorLacks(J5VAssistant_vst_rack_qx& assistant) {
    assistant.askForWhatTheEditorLacks(
        // A mixing voice the editor holds no data of is no more known for a document's saying
        // so: its dump would be empty and delete the instrument's.
        [this](int part) {
            return !m_consent.knowsMixingVoice(part) || !holdsBankVoice(VoiceBank::kMV, part);
        },
        [this](VoiceBank::Bank bank, int number) { return !holdsBankVoice(bank, number); });
}

HRESULT J5VIMemAPI_vst_rack_qx::bulkStep(bool request) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !m_midiReceive)
        return E_FAIL;
    const auto report = [&] {
        const int percent = assistant->getBulkPercent();
        if (m_qself)
            m_qself->emitBulkProgress(percent);
        return percent;
    };
    if (!request)
        askForWhatTheEditorLacks(*assistant);
    if (report() >= 100) {
        if (m_qself)
            m_qself->stopBulkTimer();
        return S_FALSE;
    }
    if (request ? assistant->requestNextBulk() : assistant->sendNextBulk()) {
        if (m_qself)
            m_qself->startBulkTimer();
        m_midiReceive->setExpectedReplyNum(1);
        return S_OK;
    }
    if (request) {
        report();
        if (m_qself)
            m_qself->stopBulkTimer();
    }
    return S_FALSE;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendNextBulk() {
    return bulkStep(false);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_requestNextBulk() {
    return bulkStep(true);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_abortBulk() {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !m_midiReceive)
        return E_FAIL;
    if (m_qself)
        m_qself->stopBulkTimer();
    m_midiReceive->setExpectedReplyNum(kNoReply);
    // The instrument stores what it received of a send.
    if (!assistant->isBulkReceive())
        assistant->sendStoreToFlash();
    assistant->clearAddressList();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_waitBulk() {
    if (isSyncReady())
        return S_OK;
    // A long transfer (a user bank over a MIDI cable) takes longer than any fixed limit, and the
    // callers reset what it runs on once the wait is over: the wait lasts while the transfer
    // moves, and a transfer that stopped moving is reported, not waited out in silence.
    QElapsedTimer monotonic;
    monotonic.start();
    const WaitClock clock = m_waitBulkClock;
    const auto now = [&] { return clock ? clock() : monotonic.elapsed(); };
    const auto moves = [this] { return m_qself ? m_qself->transferMoves() : 0u; };
    unsigned seen = moves();
    qint64 movedAt = now();
    bool stalled = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (isSyncReady()) {
            loop.quit();
            return;
        }
        const unsigned moved = moves();
        const qint64 at = now();
        if (moved != seen) {
            seen = moved;
            movedAt = at;
        } else if (at - movedAt >= kWaitBulkStallMs) {
            stalled = true;
            loop.quit();
        }
    });
    poll.start(kWaitBulkPollMs);
    // The editor's host ends the wait when the editor ends: its caller stops there.
    if (!NS_Utilities_vst_rack_qx::execLoop(loop, m_qself, QEventLoop::ExcludeUserInputEvents))
        return E_ABORT;
    if (stalled) {
        qWarning("A transfer held the synchronisation for %d s without moving; the wait gave up",
                 kWaitBulkStallMs / 1000);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::waitBulkBeforeReplacing() {
    if (const HRESULT waited = MAPI_waitBulk(); waited != S_OK)
        return waited;
    return MAPI_closingDown(false) == S_OK ? E_ABORT : S_OK;
}

void J5VIMemAPI_vst_rack_qx::MAPI_allReceivedBulkProcess() {
    if (!m_receiveThread || QThread::currentThread() == m_receiveThread)
        return;
    // The receive thread takes the API mutex for each message it hands to the model: a caller
    // that holds it (a transfer's last step reports its end under it) lets go while it waits.
    ApiReleaser release(*this);
    {
        // A message goes to the pre-receive queue first, where the last reply of a transfer is
        // counted, and then to this one: a message being handed in is in both before the wait.
        QWriteLocker handedIn(&m_inputGate);
    }
    m_receiveThread->allProcess();
}

void J5VIMemAPI_vst_rack_qx::MAPI_synchronousBulkSendStart() {
    if (m_bulkSender)
        m_bulkSender->bulkStart();
}
