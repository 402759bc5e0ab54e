#pragma once

#include <array>

namespace CMA_vst_rack_qx {

class Assistant;

// What a control change does to the parameter models when no controller took it: one handler per
// control number. A handler takes (value, change origin, part 0 to 15, assistant) and answers
// ControlChange_Forward when the change is to go on to the tone generator as it is, any other
// value when it was taken (with or without a model change). In the voice state a handler works
// on the part's voice, elsewhere on the part's multi parameters, as far as the part's receive
// switches let it. A part beyond the sixteenth changes nothing.
using ControlChangeHandler = unsigned int (*)(unsigned char value, unsigned char groupId,
                                              unsigned char part, Assistant* assistant);

constexpr unsigned int ControlChange_TakenUnchanged = 0;
constexpr unsigned int ControlChange_Taken = 1;
constexpr unsigned int ControlChange_Forward = 15;

constexpr unsigned int ControlChangeNumberSum = 128;

// The handler of every control number 0 to 127.
extern const std::array<ControlChangeHandler, ControlChangeNumberSum> convertControlChangeToModel;

// Taken, no change: the numbers that mean nothing to the instrument, and those the instrument
// takes from its own panel only.
unsigned int controlChangeNone(unsigned char value, unsigned char groupId, unsigned char part,
                               Assistant* assistant);
// Always forwarded, no change.
unsigned int controlChangeForwarded(unsigned char value, unsigned char groupId, unsigned char part,
                                    Assistant* assistant);

// The handlers that set one parameter of the part, by row: the voice's in the voice state, the
// multi part's elsewhere when the part receives control changes (and the row's extra switch).
enum VoicePartRow : unsigned int {
    VoicePartRow_PortamentoTime,
    VoicePartRow_MainVolume,
    VoicePartRow_Panpot,
    VoicePartRow_Portamento,
    VoicePartRow_HarmonicContents,
    VoicePartRow_ReleaseTime,
    VoicePartRow_AttackTime,
    VoicePartRow_Brightness,
    VoicePartRow_DecayTime,
    VoicePartRow_ReverbSend,
    VoicePartRow_ChorusSend,
    VoicePartRow_MonoOn,
    VoicePartRow_PolyOn,
    VoicePartRowSum,
};
unsigned int controlChangeVoicePartRow(unsigned int row, unsigned char value, unsigned char part,
                                       Assistant* assistant);
template <unsigned int Row>
unsigned int controlChangeVoicePart(unsigned char value, unsigned char, unsigned char part,
                                    Assistant* assistant) {
    return controlChangeVoicePartRow(Row, value, part, assistant);
}

// Bank select bytes, kept per part for its next program change.
unsigned int controlChangeMsbBankSelect(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);
unsigned int controlChangeLsbBankSelect(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);
// The modulation wheel, to the tone generator as the part's controller code 1.
unsigned int controlChangeMsbModulation(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);
// Forwarded when the part receives them in the multi and demo states, else taken unchanged;
// forwarded outside those states.
unsigned int controlChangeMsbExpression(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);
unsigned int controlChangeSosutenutoPedal(unsigned char value, unsigned char groupId,
                                          unsigned char part, Assistant* assistant);
unsigned int controlChangeAllSoundOff(unsigned char value, unsigned char groupId,
                                      unsigned char part, Assistant* assistant);

// Registered and non-registered parameter numbers, kept per part (and forwarded).
unsigned int controlChangeNrpnLsb(unsigned char value, unsigned char groupId, unsigned char part,
                                  Assistant* assistant);
unsigned int controlChangeNrpnMsb(unsigned char value, unsigned char groupId, unsigned char part,
                                  Assistant* assistant);
unsigned int controlChangeRpnLsb(unsigned char value, unsigned char groupId, unsigned char part,
                                 Assistant* assistant);
unsigned int controlChangeRpnMsb(unsigned char value, unsigned char groupId, unsigned char part,
                                 Assistant* assistant);
// Data for the selected registered parameter: the pitch-bend range is set in the model, fine and
// coarse tuning are forwarded.
unsigned int controlChangeMsbDataEntry(unsigned char value, unsigned char groupId,
                                       unsigned char part, Assistant* assistant);
unsigned int controlChangeLsbDataEntry(unsigned char value, unsigned char groupId,
                                       unsigned char part, Assistant* assistant);
unsigned int controlChangeDataIncrement(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);
unsigned int controlChangeDataDecrement(unsigned char value, unsigned char groupId,
                                        unsigned char part, Assistant* assistant);

// Channel mode messages.
unsigned int controlChangeResetAllController(unsigned char value, unsigned char groupId,
                                             unsigned char part, Assistant* assistant);
unsigned int controlChangeAllNoteOff(unsigned char value, unsigned char groupId, unsigned char part,
                                     Assistant* assistant);
unsigned int controlChangeOmuniOff(unsigned char value, unsigned char groupId, unsigned char part,
                                   Assistant* assistant);
unsigned int controlChangeOmuniOn(unsigned char value, unsigned char groupId, unsigned char part,
                                  Assistant* assistant);

// The handlers by their names: the ones above, and those whose behaviour they share.
inline constexpr ControlChangeHandler controlChangeMsbPortamentoTime =
    controlChangeVoicePart<VoicePartRow_PortamentoTime>;
inline constexpr ControlChangeHandler controlChangeMsbMainVolume =
    controlChangeVoicePart<VoicePartRow_MainVolume>;
inline constexpr ControlChangeHandler controlChangeMsbPanpot =
    controlChangeVoicePart<VoicePartRow_Panpot>;
inline constexpr ControlChangeHandler controlChangePortamento =
    controlChangeVoicePart<VoicePartRow_Portamento>;
inline constexpr ControlChangeHandler controlChangeHarmonicContents =
    controlChangeVoicePart<VoicePartRow_HarmonicContents>;
inline constexpr ControlChangeHandler controlChangeReleaseTime =
    controlChangeVoicePart<VoicePartRow_ReleaseTime>;
inline constexpr ControlChangeHandler controlChangeAttackTime =
    controlChangeVoicePart<VoicePartRow_AttackTime>;
inline constexpr ControlChangeHandler controlChangeBrightness =
    controlChangeVoicePart<VoicePartRow_Brightness>;
inline constexpr ControlChangeHandler controlChangeDecayTime =
    controlChangeVoicePart<VoicePartRow_DecayTime>;
inline constexpr ControlChangeHandler controlChangeEffectSendLevel1 =
    controlChangeVoicePart<VoicePartRow_ReverbSend>;
inline constexpr ControlChangeHandler controlChangeEffectSendLevel3 =
    controlChangeVoicePart<VoicePartRow_ChorusSend>;
inline constexpr ControlChangeHandler controlChangeMonoOn =
    controlChangeVoicePart<VoicePartRow_MonoOn>;
inline constexpr ControlChangeHandler controlChangePoryOn =
    controlChangeVoicePart<VoicePartRow_PolyOn>;

inline constexpr ControlChangeHandler controlChangeMsbBalanceControl = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeMsbGeneralPurposeController1 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeMsbGeneralPurposeController2 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeMsbGeneralPurposeController3 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeMsbGeneralPurposeController4 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbModulation = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbPortamentoTime = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbMainVolume = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbBalanceControl = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbPanpot = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbExpression = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbGeneralPurposeController1 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbGeneralPurposeController2 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbGeneralPurposeController3 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLsbGeneralPurposeController4 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeSoftPedal = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeHold2 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeMemoryPatchSelect = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeEffectSendLevel2 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeEffectSendLevel4 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeEffectSendLevel5 = controlChangeNone;
inline constexpr ControlChangeHandler controlChangeLocalController = controlChangeNone;

inline constexpr ControlChangeHandler controlChangeHold1 = controlChangeForwarded;
inline constexpr ControlChangeHandler controlChangePortamentoControl = controlChangeForwarded;

} // namespace CMA_vst_rack_qx
