#pragma once

namespace ContSrv_vst_rack_qx {

// Results of the content service. Only the numbers are part of the protocol: they travel in
// replies and progress events, so a value never changes once assigned.
enum _ContSrvResult : unsigned int {
    ContSrvResult_Success = 1,
    ContSrvResult_NothingDone = 2,
    ContSrvResult_BadArgument = 15,
    ContSrvResult_NoContent = 27,
    ContSrvResult_SequenceMemoryFull = 28,
    ContSrvResult_ArpeggioMemoryFull = 29,
    ContSrvResult_NoWaveMemoryForSample = 30,
    ContSrvResult_KeybankAreaFull = 31,
    ContSrvResult_WaveformMemoryFull = 32,
    ContSrvResult_MixingVoicesFull = 33,
    ContSrvResult_NoRoomForVoices = 34,
    ContSrvResult_BadFormat = 35,
    ContSrvResult_ProjectInUse = 38,
    ContSrvResult_NoModel = 39,
    ContSrvResult_NoFreeContentNumber = 40,
    ContSrvResult_CannotOpen = 41,
    ContSrvResult_ReadError = 42,
    ContSrvResult_SeekError = 43,
    ContSrvResult_WriteError = 44,
    ContSrvResult_RemoveFailed = 45,
    ContSrvResult_RenameFailed = 46,
    ContSrvResult_UnmountFailed = 47,
    ContSrvResult_MakeDirectoryFailed = 49,
    ContSrvResult_StatFailed = 51,
    ContSrvResult_IoError = 52,
    ContSrvResult_NoSpace = 53,
    ContSrvResult_ReadOnlyFileSystem = 54,
    ContSrvResult_NoSuchFile = 55,
    ContSrvResult_NotDirectory = 56,
    ContSrvResult_IsDirectory = 57,
    ContSrvResult_AlreadyExists = 58,
    ContSrvResult_PermissionDenied = 59,
    ContSrvResult_NameTooLong = 60,
    ContSrvResult_InvalidArgument = 61,
    ContSrvResult_NoWaveMemory = 62,
    ContSrvResult_LogonFailure = 63,
    ContSrvResult_SampleTooLong = 64,
    ContSrvResult_UserVoicesReferenced = 65,
    ContSrvResult_KeybankProtected = 66,
    ContSrvResult_WaveformProtected = 67,
};

// The result for the calling thread's errno after a failed file-system call: the fixed mapping
// of the service, or `fallback` for an error number it does not list (0 included). The error
// number is reset to 0 in every case, so that a later caller never sees a stale failure.
_ContSrvResult resultFromErrno(_ContSrvResult fallback);

} // namespace ContSrv_vst_rack_qx
