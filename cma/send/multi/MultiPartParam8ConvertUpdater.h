#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/multi/MultiConverterRules.h"

namespace CMA_vst_rack_qx {

// A multi part's block. Beyond the framework:
// - Part Switch (0): outside the voice state the tone generator gets the switch as solo and mute
//   leave it (0 for every part but the current one while solo is on; 0 for a muted or switched
//   off part otherwise), and a part forced to 0 that way is damped first;
// - Portamento Switch and the envelope and filter offsets (20, 43 to 53) go to the tone
//   generator converted (bit 0; value - 64 modulo 256 for 43 to 51), the decay times twice
//   (decay 1 and decay 2);
// - Detune (13) reaches the tone generator as its two nibbles;
// - a receive switch (24 to 41) sends its own code and its receive-switch code (the latter not
//   for Volume/Expression in the voice state);
// - Insertion Switch (54) takes an insertion unit for the part or frees it, see
//   updateToInsSwitch.
// Tone-generator commands carry the part (the block's node among the parts).
class MultiPartParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 55>> {
public:
    static constexpr unsigned int PartSwitchIndex = 0;
    static constexpr unsigned int PortamentoSwitchIndex = 20;
    static constexpr unsigned int DetuneIndex = 13;
    static constexpr unsigned int ReceiveSwitchFirst = 24;
    static constexpr unsigned int ReceiveVolumeIndex = 29;
    static constexpr unsigned int ReceiveSwitchLast = 41;
    static constexpr unsigned int OffsetFirst = 43;
    static constexpr unsigned int AegDecayIndex = 44;
    static constexpr unsigned int FegDecayIndex = 48;
    static constexpr unsigned int OffsetLast = 51;
    static constexpr unsigned int FilterLast = 53;
    static constexpr unsigned int InsertionSwitchIndex = 54;
    static constexpr unsigned int InsertionSwitchCommand = 0xF0000100u;

    // Built over the assistant's bridge and send tools, with the part block's tone-generator
    // table.
    MultiPartParam8ConvertUpdater(Assistant* assistant, MeassageSpecInterface<unsigned char>* spec,
                                  TGInterfaceBuffer* tgBuffer, SysExMessageBuffer* sysExBuffer);

    // The value the tone generator gets for index when it differs from the model's: bit 0 of
    // the portamento switch, the offsets around 64 (modulo 256); the value itself otherwise.
    static unsigned char tgValueOf(unsigned int index, unsigned char value);

protected:
    void execUpdate(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override;
    bool drawUpTgIParameterCode(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value,
                                unsigned int index) override;
    std::uint32_t tgCommandOption(ModelSrv_vst_rack_qx::ModelPart* part) override;

private:
    void updateToPartSwitch(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value);
    void updateToTwoValues(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value,
                           unsigned int index);
    void updateToReceiveSwitch(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value,
                               unsigned int index);
    // Insertion units: a part switching on takes the lowest free unit (part 0 always takes
    // unit 0, moving the part that held it to another unit under change origin GroupId_Derived);
    // the tone generator is told which part a unit serves (or that it is free, 7F), and the voice
    // of a part that got a unit sends its insertion again. No unit is free: the part gets none and
    // nothing is sent for it.
    void updateToInsSwitch(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value);
    bool allocateUnit(unsigned int part, unsigned char& unit);
    void sendInsSwitch(unsigned char unit, unsigned int data);
    void resendVoiceInsertion(unsigned int part);
    // One tone-generator command with code index of table and value.
    void sendTgCode(ModelSrv_vst_rack_qx::ModelPart* part, const TGInterfaceTableRef& table,
                    unsigned int index, unsigned char value);
    void finishNormally(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value,
                        unsigned int index);
};

} // namespace CMA_vst_rack_qx
