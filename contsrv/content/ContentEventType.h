#pragma once

namespace ContSrv_vst_rack_qx {

// Event types of the content service's port. Requests travel from a client to
// "Port_ContentsService"; notifications travel from the server to its clients. The numbers are
// the protocol: they never change once assigned, and unassigned numbers stay unassigned.
inline constexpr unsigned int EvtTyp_RequestHostList = 0;
inline constexpr unsigned int EvtTyp_RequestSharedDirectoryList = 1;
inline constexpr unsigned int EvtTyp_MountSharedDirectory = 2;
inline constexpr unsigned int EvtTyp_RemountSharedDirectory = 3;
inline constexpr unsigned int EvtTyp_RemountAllSharedDirectory = 4;
inline constexpr unsigned int EvtTyp_UnmountSharedDirectory = 5;
inline constexpr unsigned int EvtTyp_UnmountAllSharedDirectory = 6;
inline constexpr unsigned int EvtTyp_RequestStorageDeviceList = 7;
inline constexpr unsigned int EvtTyp_GetStorageDeviceCapacity = 8;
inline constexpr unsigned int EvtTyp_FormatStorageDevice = 9;
inline constexpr unsigned int EvtTyp_CheckDirectory = 10;
inline constexpr unsigned int EvtTyp_RequestFileList = 11;
inline constexpr unsigned int EvtTyp_MakeDirectory = 12;
inline constexpr unsigned int EvtTyp_RemoveDirectory = 13;
inline constexpr unsigned int EvtTyp_RenameDirectory = 14;
inline constexpr unsigned int EvtTyp_RemoveProject = 15;
inline constexpr unsigned int EvtTyp_RenameProject = 16;
inline constexpr unsigned int EvtTyp_CopyProject = 17;
inline constexpr unsigned int EvtTyp_OpenProject = 20;
inline constexpr unsigned int EvtTyp_RequestContentsList = 21;
inline constexpr unsigned int EvtTyp_LoadContent = 22;
inline constexpr unsigned int EvtTyp_CancelLoad = 23;
inline constexpr unsigned int EvtTyp_CloseProject = 24;
inline constexpr unsigned int EvtTyp_LoadGenericFormat = 25;
inline constexpr unsigned int EvtTyp_LoadFactoryData = 26;
inline constexpr unsigned int EvtTyp_LoadDemoData = 27;
inline constexpr unsigned int EvtTyp_SaveContent = 30;
inline constexpr unsigned int EvtTyp_CancelSave = 31;
inline constexpr unsigned int EvtTyp_SaveGenericFormat = 32;
inline constexpr unsigned int EvtTyp_CopyContent = 40;
inline constexpr unsigned int EvtTyp_RenameContent = 41;
inline constexpr unsigned int EvtTyp_RemoveContent = 42;
inline constexpr unsigned int EvtTyp_MoveContentToUndo = 43;
inline constexpr unsigned int EvtTyp_ExecuteUndoContent = 44;
inline constexpr unsigned int EvtTyp_DestroyUndoContent = 45;
inline constexpr unsigned int EvtTyp_OverwriteConfig = 46;
inline constexpr unsigned int EvtTyp_OverwriteFavoriteFile = 47;
inline constexpr unsigned int EvtTyp_RequestKeybankList = 48;
inline constexpr unsigned int EvtTyp_RequestContentsSize = 49;
inline constexpr unsigned int EvtTyp_ReflectNetworkSetup = 50;
inline constexpr unsigned int EvtTyp_FinishSmfSave = 51;
inline constexpr unsigned int EvtTyp_FinishSmfLoad = 52;
inline constexpr unsigned int EvtTyp_SetLastSampleVoice = 53;
inline constexpr unsigned int EvtTyp_RequestLastSampleVoice = 54;
inline constexpr unsigned int EvtTyp_RequestLoadSaveFlag = 55;
inline constexpr unsigned int EvtTyp_SetCurrentMultiNumber = 56;
inline constexpr unsigned int EvtTyp_GetSequencerVoiceSum = 57;
inline constexpr unsigned int EvtTyp_SystemAlert = 58;
inline constexpr unsigned int EvtTyp_RestartUsbDriver = 59;
inline constexpr unsigned int EvtTyp_ProgressLoad = 60;
inline constexpr unsigned int EvtTyp_ProgressSave = 61;
inline constexpr unsigned int EvtTyp_ChangedStorageDevice = 62;
inline constexpr unsigned int EvtTyp_ReceiveHostList = 63;
inline constexpr unsigned int EvtTyp_ReceiveSharedDirectoryList = 64;
inline constexpr unsigned int EvtTyp_FinishStorageDeviceFormat = 65;
inline constexpr unsigned int EvtTyp_FinishRemoveDirectory = 66;
inline constexpr unsigned int EvtTyp_FinishReflectNetwork = 67;
inline constexpr unsigned int EvtTyp_FinishMountSharedDirectory = 68;
inline constexpr unsigned int EvtTyp_FinishUnmountSharedDirectory = 69;
inline constexpr unsigned int EvtTyp_LoadSongFromSmf = 70;
inline constexpr unsigned int EvtTyp_LoadPatternFromSmf = 71;
inline constexpr unsigned int EvtTyp_SaveSongToSmf = 72;
inline constexpr unsigned int EvtTyp_SavePatternToSmf = 73;
inline constexpr unsigned int EvtTyp_UpdateContents = 74;
inline constexpr unsigned int EvtTyp_PostLoadSystem = 75;
inline constexpr unsigned int EvtTyp_PostLoadSongChain = 76;
inline constexpr unsigned int EvtTyp_PostLoadSongPattern = 77;
inline constexpr unsigned int EvtTyp_PostLoadWaveform = 78;
inline constexpr unsigned int EvtTyp_PostLoadArpeggio = 79;
inline constexpr unsigned int EvtTyp_CheckCopyVoiceInMultiStore = 80;

// The highest event type of the service.
inline constexpr unsigned int EvtTyp_ContentsServiceLast = EvtTyp_CheckCopyVoiceInMultiStore;

// Progress of a load or a save: 0 to 999 while it runs, then exactly one of the three final
// values.
inline constexpr unsigned int ProgressValue_End = 1000;
inline constexpr unsigned int ProgressValue_CancelEnd = 0xFFFFFFFFu;
inline constexpr unsigned int ProgressValue_ErrorEnd = 0xFFFFFFFEu;

// True for the three values that close a job.
constexpr bool isFinalProgress(unsigned int progress) {
    return progress == ProgressValue_End || progress == ProgressValue_CancelEnd ||
           progress == ProgressValue_ErrorEnd;
}

} // namespace ContSrv_vst_rack_qx
