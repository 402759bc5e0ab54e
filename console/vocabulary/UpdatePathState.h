#pragma once

#include "console/vocabulary/DeviceAddressMaps.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <bitset>
#include <cstdint>
#include <thread>
#include <vector>

class QEventLoop;
class TMemProxy_vst_rack_qx;

// What the model update path of the device memory API decides with, beside the memory API's
// own flags. Guarded by the API mutex.
struct UpdatePathState {
    // Reasons not to raise the document's VST edit flag: each one belongs to one operation that
    // writes values the host must not see as the user's edits.
    enum VstGuard {
        StreamLoad = 0,
        ModeChange = 1,
        EditorDataInit = 2,
        // A transfer that failed gives the parts it did not receive back what the editor held.
        PartsPutBack = 3,
        kVstGuardCount = 4
    };
    static constexpr int kPartCount = 16;

    bool typeChangeWarning = true;
    bool vstGuards[kVstGuardCount] = {};
    bool multiCompareRunning = false;
    bool voiceCompareRunning = false;
    // The thread inside MAPI_setVSTParam: its writes are not reported back to the host.
    std::thread::id vstSettingThread{};
    // A part's voice change from its trigger to its execution; waiters off the Qt thread wait
    // on voiceChangeMutex, which guards the pending flags and the local event loops in which the
    // Qt thread waits (innermost last).
    bool voiceChangePending[kPartCount] = {};
    QMutex voiceChangeMutex;
    QWaitCondition voiceChangeDone[kPartCount];
    std::vector<QEventLoop*> voiceChangeLoops[kPartCount];
    QElapsedTimer automaticVoiceChange[kPartCount];
    // How many voice changes of each part executed: a received voice select that made one
    // gave the part a voice of the editor's library.
    std::uint32_t voiceChangesExecuted[kPartCount] = {};
    // A part's voice select the musician is writing (its bank or number control, an undo of
    // them): the voice change it makes gives the part the slot it names.
    bool voiceSelectEditing[kPartCount] = {};
    QHash<TMemProxy_vst_rack_qx*, TypeChangeSlots> typeChangeSlots;
    // The edit flags found raised (a write of 1 changed nothing) while the inside values had
    // seen raisedAtChange changes: every leaf of a received voice raises the same flags, and
    // only the first of them needs the writes.
    std::bitset<32> raisedEditFlags;
    std::uint64_t raisedAtChange = ~std::uint64_t{0};
};
