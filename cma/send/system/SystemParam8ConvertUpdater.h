#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/system/SystemEditFlagUpdater.h"

namespace CMA_vst_rack_qx {

class SendMessageTools;

// Sends the 48 global settings. Beyond the ordinary send:
// - a controller (ribbon, assign 1 and 2, breath, assignable switches 1 and 2) assigned control
//   number 64 in the voice state first releases the sostenuto pedal on channel 0 (B0 40 00), so
//   that a held pedal cannot hang once the controller takes that number;
// - a change of the hBus audio setup first sends the hBus monitor switch command with the new
//   value, and no tone-generator command of its own.
// Neither extra step looks at the change origin. sendTools (not owned, may be null: no pedal
// release) carries the control change.
class SystemParam8ConvertUpdater
    : public SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned char, 48>> {
public:
    static constexpr unsigned int kHBusAudioSetup = 30;

    SystemParam8ConvertUpdater(Assistant* assistant, MeassageSpecInterface<unsigned char>* spec,
                               TGInterfaceBuffer* tgBuffer, SysExMessageBuffer* sysExBuffer,
                               SendMessageTools* sendTools);

protected:
    void execUpdate(Part* part, const unsigned char& value, unsigned int index) override;

    // The monitor switch command, then the ordinary send without tone-generator command.
    void updateTohBusMonitorSwitch(Part* part, unsigned char value, unsigned int index);

private:
    SendMessageTools* sendTools;
};

} // namespace CMA_vst_rack_qx
