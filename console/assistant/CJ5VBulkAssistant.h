#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"
#include "console/types/VoiceBank.h"

#include <deque>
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
namespace ContSrv_vst_rack_qx {
class Work;
}
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// The queue of a bulk transfer: the device addresses still to be sent or requested, each with
// its block kind, and the bulk dump that turns an address into bulk dumps. Sending hands the
// bulk dump a request for the address as if the instrument asked, so the model's blocks leave
// through the send bridge; requesting writes the request to the instrument. Progress is
// measured by weights: 1 for each part header of a multi, 10 for every other entry.
class CJ5VBulkAssistant {
public:
    CJ5VBulkAssistant(CMA_vst_rack_qx::Assistant* modelAssistant,
                      EvtSrv_vst_rack_qx::EventPortManager* manager,
                      ModelServiceIMemAPI_vst_rack_qx* api, ContSrv_vst_rack_qx::Work* work);
    ~CJ5VBulkAssistant();
    CJ5VBulkAssistant(const CJ5VBulkAssistant&) = delete;
    CJ5VBulkAssistant& operator=(const CJ5VBulkAssistant&) = delete;

    void setDeviceNumber(int number) { deviceNumber = number; }
    // Appends the kind's entries; false for a kind outside 0 to 10, list unchanged.
    bool makeAddressList(Bulk::BulkType type);
    // Appends one user or mixing voice and moves the store to flash to the end; false for
    // another bank.
    bool makeAddressList(VoiceBank::Bank bank, int number);
    void clearAddressList();
    // One step; false when the list is empty or the step failed.
    bool sendNextBulk();
    bool requestNextBulk();
    bool sendStoreToFlash();
    int getPercent() const;
    int getRemainingWeight() const;
    // A bulk dump from the instrument for the model; false when the bulk dump refuses it.
    bool receiveBulk(const unsigned char* data, int length);
    // Makes the model send its value at the address / asks the instrument for it.
    bool sendParameterChange(const J5VEditorMidi_vst_rack_qx::Address& address);
    bool sendParameterRequest(const J5VEditorMidi_vst_rack_qx::Address& address);

    bool isReceiving() const { return receiving; }
    Bulk::BulkType currentBulkType() const { return bulkType; }
    int getTotalWeight() const { return totalWeight; }
    const std::deque<J5VEditorMidi_vst_rack_qx::AddressHasBulktype>& addressList() const {
        return list;
    }

private:
    J5VEditorMidi_vst_rack_qx::Address popFrontAddress();
    void append(const J5VEditorMidi_vst_rack_qx::Address& address, Bulk::BulkType type);
    void appendStoreToFlash();
    void recomputeWeight();

    std::deque<J5VEditorMidi_vst_rack_qx::AddressHasBulktype> list;
    std::vector<CMA_vst_rack_qx::JobReceiver*> jobReceivers;
    std::unique_ptr<BDA_vst_rack_qx::BulkDumpAssistant> bda;
    std::unique_ptr<CEditorSendBulk> sendBridge;
    CMA_vst_rack_qx::Assistant* modelAssistant;
    int deviceNumber = 0;
    int totalWeight = 0;
    bool receiving = true;
    std::unique_ptr<CBridgeToIMemAPI> bridge;
    Bulk::BulkType bulkType = Bulk::NoType;
};
