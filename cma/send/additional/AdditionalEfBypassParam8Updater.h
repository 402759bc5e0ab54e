#pragma once

#include "cma/send/additional/AdditionalUpdaterToSendMIDIMessage.h"

namespace CMA_vst_rack_qx {

class InsertionUnitManagementTool;
class SendMessageTools;

// The effect bypass switches (the additional "efSwitch" block, 1 = bypassed). A change re-sends,
// as derived changes, the effect blocks whose tone-generator type depends on that switch, then
// sends 70 03 00 with the bypass byte of all switches (bit 0 insertion, bit 2 reverb, bit 3
// chorus; the master switch has no bit) under the framework's origin and reflect rules, during a
// tone-generator bulk as well:
// - reverb, chorus: the multi's reverb or chorus block, whole, in every state;
// - insertion: insertion A and B of the voice of every part holding an insertion unit (blocks of
//   type "Thru" skipped, the effect's preset kept), each part followed by its set-box-control
//   command;
// - master: the master effect switch of the system model (voice state) or of the multi (multi
//   state); nothing in the demo state.
// The assistant, the tool (may be null: no insertion re-sends) and the tools must outlive it.
class AdditionalEfBypassParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    AdditionalEfBypassParam8Updater(Assistant* assistant,
                                    MeassageSpecInterface<unsigned char>* spec,
                                    SysExMessageBuffer* sysExBuffer,
                                    InsertionUnitManagementTool* insUnitTool,
                                    SendMessageTools* tools)
        : AdditionalUpdaterToSendMIDIMessage(assistant, spec, sysExBuffer),
          insUnitTool_(insUnitTool), tools_(tools) {}

    // The bypass byte of the block as it now stands.
    static unsigned char getBypassSwData(Part* block);

protected:
    void execUpdate(Part* block, const unsigned char& value, unsigned int index) override;

private:
    void updateToReverbBypassSwitch();
    void updateToChorusBypassSwitch();
    void updateToInsertionBypassSwitch();
    void updateToMasterBypassSwitch();
    void partInsertionBypassSwitch(unsigned int part);

    InsertionUnitManagementTool* insUnitTool_;
    SendMessageTools* tools_;
};

} // namespace CMA_vst_rack_qx
