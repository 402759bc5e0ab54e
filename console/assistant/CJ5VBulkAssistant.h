#pragma once

#include "console/assistant/CBulkRequestStep.h"
#include "console/assistant/MultiReceiveGuard.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"
#include "console/types/VoiceBank.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CBridgeToIMemAPI;
class CEditorSendBulk;
class ModelServiceIMemAPI_vst_rack_qx;
namespace BDA_vst_rack_qx {
class BulkDumpAssistant;
}
namespace CMA_vst_rack_qx {
class Assistant;
class JobReceiver;
} // namespace CMA_vst_rack_qx
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// The device assistant's way to the bulk dump: it runs the bulk-dump assistant over the model
// assistant's jobs, job tools and content client, with the editor's send bridge registered, so
// that bulk dumps and requests of the instrument reach the model and the dumps the model builds
// leave through the memory API's MIDI output. Lives as long as the device assistant.
//
// It also keeps the queue of a bulk transfer: the device addresses still to be sent or
// requested, each with its block kind. Sending hands the bulk dump a request for the address as
// if the instrument asked, so the model's blocks leave through the send bridge; requesting
// writes the request to the instrument, one at a time (the sixteen part headers of a multi back
// to back): the next goes out when the answers to those out ended whole (their runs stored),
// and the answers that failed are asked for once more (see CBulkRequestStep). Every request for
// a run is followed by an identity request: the instrument answers in order, so its reply shows
// that what was asked before it has all come, and a run still without its footer then, the last
// of a round included, is asked for again at once instead of when the watchdog fires. A transfer
// that gave up, or met a damaged block, takes no more bulk dumps until the next transfer is
// prepared; a current multi it did not receive whole leaves its parts as the editor held them
// (see MultiReceiveGuard). Progress is measured by weights: 1 for each part header of a multi,
// 10 for every other entry; an entry asked for counts as done when its answer ended whole.
class CJ5VBulkAssistant {
public:
    // model, manager and api must outlive the bulk assistant.
    CJ5VBulkAssistant(CMA_vst_rack_qx::Assistant* model,
                      EvtSrv_vst_rack_qx::EventPortManager* manager,
                      ModelServiceIMemAPI_vst_rack_qx* api);
    // The bridges, then the bulk-dump assistant.
    ~CJ5VBulkAssistant();
    CJ5VBulkAssistant(const CJ5VBulkAssistant&) = delete;
    CJ5VBulkAssistant& operator=(const CJ5VBulkAssistant&) = delete;

    // The device number; its low four bits go into every message.
    void setDeviceNumber(int number) { deviceNumber = number; }
    int getDeviceNumber() const { return deviceNumber; }
    // A bulk dump of the instrument for the model; false, with nothing done, for any other
    // message or one the bulk dump refuses (checksum, device number, length).
    bool receiveBulk(const unsigned char* data, int length);
    // Tells the instrument to store what it received; true when written.
    bool sendStoreToFlash();
    // True after a request step, false after a send step.
    bool isReceiving() const { return receiving; }
    // A send asks for what it left out (see askForWhatTheEditorLacks).
    bool isAskingAfterSend() const { return askingAfterSend; }

    // Appends the kind's entries (a new transfer: dumps are taken again); false for a kind
    // outside 0 to 10, list unchanged.
    bool makeAddressList(Bulk::BulkType type);
    // Appends one user or mixing voice and moves the store to flash to the end; false for
    // another bank.
    bool makeAddressList(VoiceBank::Bank bank, int number);
    // A new send of the multi's run (when common: the common settings, and every part's
    // settings and arpeggio, which travel only in that run) and of the voice runs of the parts
    // whose bits parts sets (bit i: part i), without the mixing voices, then the store to flash:
    // what a musician initialised or a command changed goes, and nothing else. False, list
    // unchanged, when it names nothing.
    bool makeMultiPiecesList(bool common, std::uint16_t parts);
    // Ends the transfer: its list emptied, and the parts of a current multi that did not arrive
    // whole put back as the editor held them.
    void clearAddressList();
    // What the editor does not hold of the voices a send would give the instrument: the current
    // multi's mixing voices whose part (0 to 15) mixingVoice names, the user voices userVoice
    // names (an empty slot: its dump would delete the instrument's voice).
    struct Lacks {
        std::function<bool(int part)> mixingVoice;
        std::function<bool(VoiceBank::Bank bank, int number)> userVoice;
    };
    // Takes those voices off the send list, once for each list made: the instrument keeps its
    // own, and once the rest was sent they are asked for from it, so that both hold the same
    // when the transfer ends.
    void askForWhatTheEditorLacks(const Lacks& lacks);
    // One step; false when the list is empty or the step failed. A request step asks for the
    // entry again when its last answer said so, else for the next entry.
    bool sendNextBulk();
    bool requestNextBulk();

    // ---- The answers to a request transfer, under the memory API's lock.
    // The message at end arrived, ending an answer whole or not (see CBulkRequestStep).
    CBulkRequestStep::Next requestAnswered(const J5VEditorMidi_vst_rack_qx::Address& end,
                                           bool whole);
    // A run's header at start arrived (see CBulkRequestStep::runStarted).
    CBulkRequestStep::Next runStarted(const J5VEditorMidi_vst_rack_qx::Address& start);
    // Asks for the run CBulkRequestStep::Next::AskNow named once more; true when written.
    bool askBrokenRunAgain();
    // The instrument's identity reply arrived: the last one owed to the requests for runs shows
    // that the step's answers have all come (see CBulkRequestStep::allAnswered).
    CBulkRequestStep::Next identityReplied();
    // The bulk watchdog ran out.
    CBulkRequestStep::Next requestTimedOut();
    // Why the transfer gave up.
    Bulk::Error requestError() const { return step.error(); }
    // A request is out with the instrument.
    bool isRequestOut() const { return step.isOpen(); }
    // A bulk dump with a wrong checksum arrived: its run is dropped, and a request transfer under
    // way ends at once and takes nothing more of what is still on its way.
    void dropDamagedRun();
    // The transfer gave up or met a damaged block; until the next is prepared no dump is taken.
    bool isTransferOver() const { return transferOver; }
    // Whether the last dump handed to the bulk dump was a footer that stored or reflected its
    // run.
    bool lastRunStored() const;
    // Whether the bulk dump refused the last dump handed to it for its length: not the length of
    // the block at its address.
    bool lastDumpWrongLength() const;
    int getPercent() const;
    int getRemainingWeight() const;
    int getTotalWeight() const { return totalWeight; }
    Bulk::BulkType currentBulkType() const { return bulkType; }
    const std::deque<J5VEditorMidi_vst_rack_qx::AddressHasBulktype>& addressList() const {
        return list;
    }
    // Makes the model send its value at the address / asks the instrument for it.
    bool sendParameterChange(const J5VEditorMidi_vst_rack_qx::Address& address);
    bool sendParameterRequest(const J5VEditorMidi_vst_rack_qx::Address& address);

    BDA_vst_rack_qx::BulkDumpAssistant* bulkDumpAssistant() const { return bulkDump.get(); }
    CEditorSendBulk* sendBridge() const { return sender.get(); }
    // The reflect and store jobs the bulk dump runs: of voice, multi and system, then the store
    // of voice, mix and mix voice.
    const std::vector<CMA_vst_rack_qx::JobReceiver*>& jobReceivers() const { return jobs; }

private:
    J5VEditorMidi_vst_rack_qx::AddressHasBulktype popFrontAddress();
    bool writeRequest(const J5VEditorMidi_vst_rack_qx::Address& address);
    // The question whose reply follows every answer asked for before it.
    bool writeFollowUp();
    CBulkRequestStep::Next settled(CBulkRequestStep::Next next);
    // The transfer from the instrument ended: the guarded parts are put back.
    void endGuard();
    void append(const J5VEditorMidi_vst_rack_qx::Address& address, Bulk::BulkType type);
    void appendStoreToFlash();

    std::deque<J5VEditorMidi_vst_rack_qx::AddressHasBulktype> list;
    // Of a send: what is asked for from the instrument once the list was sent.
    std::deque<J5VEditorMidi_vst_rack_qx::AddressHasBulktype> requestsAfterSend;
    bool askingAfterSend = false;
    // The list made was looked through for what the editor lacks.
    bool lacksTaken = false;
    std::vector<CMA_vst_rack_qx::JobReceiver*> jobs;
    std::unique_ptr<BDA_vst_rack_qx::BulkDumpAssistant> bulkDump;
    std::unique_ptr<CEditorSendBulk> sender;
    CMA_vst_rack_qx::Assistant* modelAssistant;
    int deviceNumber = 0;
    int totalWeight = 0;
    bool receiving = true;
    std::unique_ptr<CBridgeToIMemAPI> bridge;
    Bulk::BulkType bulkType = Bulk::NoType;
    CBulkRequestStep step;
    // Identity replies still owed to this assistant's follow-ups, of this step or before it; the
    // step's own follow-up is the last of them, so it is answered when none is owed any more.
    int followUpsOwed = 0;
    // The open step asked for runs and wrote its follow-up after them.
    bool stepFollowedUp = false;
    MultiReceiveGuard guard;
    bool transferOver = false;
};
