#pragma once

#include "cma/specs/ParamSpecEntry.h"
#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {
namespace ADD {

// The parameter rows of the additional model's blocks, constant for the life of the program.
extern const ParamSpecEntry<unsigned char> voiceParam8Spec[5];
extern const ParamSpecEntry<unsigned char> voicePartParam8Spec[5];
extern const ParamSpecEntry<unsigned char> voiceElementParam8Spec[1];
extern const ParamSpecEntry<unsigned char> multiParam8Spec[9];
extern const ParamSpecEntry<unsigned char> multiPartParam8Spec[1];
extern const ParamSpecEntry<unsigned char> demoParam8Spec[1];
extern const ParamSpecEntry<unsigned char> auditionParam8Spec[1];
extern const ParamSpecEntry<unsigned char> utilityParam8Spec[6];
extern const ParamSpecEntry<unsigned char> systemParam8Spec[8];
extern const ParamSpecEntry<unsigned char> zlmParam8Spec[3];
extern const ParamSpecEntry<unsigned char> zlmMonitorParam8Spec[11];
extern const ParamSpecEntry<unsigned char> efBypassParam8Spec[4];
extern const ParamSpecEntry<unsigned char> asgnSwParam8Spec[2];
extern const ParamSpecEntry<unsigned char> dialogResultParam8Spec[3];
extern const ParamSpecEntry<unsigned char> tempoParam8Spec[1];
// "Internal Tempo" (50 to 3000) counts 2949 values, not maximum - minimum + 1; kept as it is.
extern const ParamSpecEntry<unsigned short> tempoParam16Spec[1];
extern const ParamSpecEntry<unsigned char> favoriteParam8Spec[4];

// The 8-bit spec interfaces, one per row array above, in that order.
enum Param8SpecId : unsigned int {
    Spec_Voice,
    Spec_VoicePart,
    Spec_VoiceElement,
    Spec_Multi,
    Spec_MultiPart,
    Spec_Demo,
    Spec_Audition,
    Spec_Utility,
    Spec_System,
    Spec_Zlm,
    Spec_ZlmMonitor,
    Spec_EfBypass,
    Spec_AsgnSw,
    Spec_DialogResult,
    Spec_Tempo,
    Spec_Favorite,
    Param8SpecSum,
};

// The specification interface over the rows of id. The interfaces keep no state, so every instance
// of the model (served, temporary or client) shares these; they live as long as the program. An id
// at or beyond Param8SpecSum is a caller's error.
ParamSpecInterface<unsigned char>& param8SpecInterface(Param8SpecId id);
// The specification interface over tempoParam16Spec, shared the same way.
ParamSpecInterface<unsigned short>& tempoParam16SpecInterface();

// Parameter indices of the blocks with more than one parameter.
enum VoiceParam8Index : unsigned int {
    Voice_BankSelectMsb,
    Voice_BankSelectLsb,
    Voice_ProgramNumber,
    Voice_CurrentSelectElement,
    Voice_CurrentSelectKey,
};
enum VoicePartParam8Index : unsigned int {
    VoicePart_ModeEditCompare,
    VoicePart_StoreCompareFlag,
    VoicePart_SoloSwitch,
    VoicePart_ProgramChangeBegins,
    VoicePart_ProgramChangeFinishes,
};
enum MultiParam8Index : unsigned int {
    Multi_ProgramNumber,
    Multi_CurrentNumber,
    Multi_MidiOutNumber,
    Multi_CurrentSelectPart,
    Multi_CurrentSelectAudioInputPart,
    Multi_ModeEditCompare,
    Multi_StoreCompareFlag,
    Multi_SoloSwitch,
    Multi_ChangeDisturb,
};
enum UtilityParam8Index : unsigned int {
    Utility_QuickSetup,
    Utility_1394FunctionFlag,
    Utility_ModeEdit,
    Utility_UsbConnectionFlag,
    Utility_PowerOnModeTrigger,
    Utility_AllBulkTransmissionFlag,
};
enum SystemParam8Index : unsigned int {
    System_ClavierType,
    System_MuteAdInputPart,
    System_MuteHBusInput,
    System_MuteHBusInputMainOutMonitor,
    System_MuteHBusInputAsgnOutMonitor,
    System_MuteDac,
    System_MuteAnalog,
    System_ActiveFlag,
};
enum ZlmParam8Index : unsigned int {
    Zlm_GraphSel,
    Zlm_MeterSel,
    Zlm_VcePart,
};
enum ZlmMonitorParam8Index : unsigned int {
    Monitor_Effect,
    Monitor_Part,
    Monitor_Block,
    Monitor_Type,
    Monitor_Switch,
    Monitor_Value1,
    Monitor_Value2,
    Monitor_OutMeterAdjustment,
    Monitor_GrMeterAdjustment,
    Monitor_OutMeterOffset,
    Monitor_GrMeterOffset,
};
enum EfBypassParam8Index : unsigned int {
    EfBypass_Reverb,
    EfBypass_Chorus,
    EfBypass_Insertion,
    EfBypass_Master,
};
enum AsgnSwParam8Index : unsigned int {
    AsgnSw_Switch1,
    AsgnSw_Switch2,
};
enum DialogResultParam8Index : unsigned int {
    DialogResult_Execute,
    DialogResult_Progress,
    DialogResult_Cancel,
};
enum FavoriteParam8Index : unsigned int {
    Favorite_BankSelectMsb,
    Favorite_BankSelectLsb,
    Favorite_ProgramNumber,
    Favorite_FavoriteFlag,
};

} // namespace ADD
} // namespace CMA_vst_rack_qx
