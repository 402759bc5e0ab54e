#pragma once

namespace CMA_vst_rack_qx {

// The job event ids of the model assistant's port: the event type a client sends to have one job
// run. Each id has at most one receiver; ids between them have none.
constexpr unsigned int EvtTyp_GetInfoFromSystemModel = 0;
constexpr unsigned int EvtTyp_GetInfoFromMultiModel = 1;
constexpr unsigned int EvtTyp_GetInfoFromVoiceModel = 2;
constexpr unsigned int EvtTyp_GetInfoFromWaveModel = 3;
constexpr unsigned int EvtTyp_StoreOfSystem = 10;
constexpr unsigned int EvtTyp_StoreOfMix = 11;
constexpr unsigned int EvtTyp_StoreOfMixVoice = 12;
constexpr unsigned int EvtTyp_StoreOfVoice = 13;
constexpr unsigned int EvtTyp_ReflectOfSystem = 15;
constexpr unsigned int EvtTyp_ReflectOfMulti = 16;
constexpr unsigned int EvtTyp_ReflectOfVoice = 17;
constexpr unsigned int EvtTyp_ReflectOfWaveform = 18;
constexpr unsigned int EvtTyp_ReflectOfMultiAtPreStore = 19;
constexpr unsigned int EvtTyp_ReflectOfVoiceAtPreStore = 20;
constexpr unsigned int EvtTyp_ReflectOfMultiCommonBlock = 25;
constexpr unsigned int EvtTyp_ReflectOfMultiPartBlock = 26;
constexpr unsigned int EvtTyp_ReflectOfDemoCommonBlock = 27;
constexpr unsigned int EvtTyp_ReflectOfDemoPartBlock = 28;
constexpr unsigned int EvtTyp_RecallCompareOfMulti = 30;
constexpr unsigned int EvtTyp_RecallCompareOfVoice = 31;
constexpr unsigned int EvtTyp_RecallCompareOfMultiAtPreStore = 32;
constexpr unsigned int EvtTyp_RecallCompareOfVoiceAtPreStore = 33;
constexpr unsigned int EvtTyp_GetProgramNumberForAppointPart = 40;
constexpr unsigned int EvtTyp_UserWaveformReload = 50;
constexpr unsigned int EvtTyp_ExecInsEffAllOff = 60;
constexpr unsigned int EvtTyp_ExecArpSwAllOff = 61;
// Not job requests: sent by the assistant and its jobs to the MMS side's client port.
constexpr unsigned int EvtTyp_StopAll = 71;
constexpr unsigned int EvtTyp_StopArpeggio = 72;
constexpr unsigned int EvtTyp_JobVoiceInit_Normal = 80;
constexpr unsigned int EvtTyp_JobVoiceInit_Drum = 81;
constexpr unsigned int EvtTyp_JobMixInit = 90;
// No receiver in this system: nothing derives a job from the system bulk base.
constexpr unsigned int EvtTyp_JobSystemBulk = 100;
constexpr unsigned int EvtTyp_JobMixBulk = 101;
constexpr unsigned int EvtTyp_JobNormalVoiceBulk = 102;
constexpr unsigned int EvtTyp_JobDrumVoiceBulk = 103;
constexpr unsigned int EvtTyp_JobAllBulk = 104;

// The payload capacity of a job request's holder and of its reply's.
constexpr unsigned int JobEventPayloadSize = 996;

} // namespace CMA_vst_rack_qx
