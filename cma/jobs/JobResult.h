#pragma once

namespace CMA_vst_rack_qx {
namespace JOB {

// What a job answers. The reply carries the low byte; a store or reflect job may pass a
// content-service result through unchanged instead.
enum Result : unsigned int {
    // Accepted, nothing further to report (completion is reported elsewhere, or there was
    // nothing to do).
    Result_Accepted = 0,
    Result_Done = 1,
    Result_Failed = 2,
    // This receiver does not take the event: dispatch goes on to the next one.
    Result_NotHandled = 15,
    // A content data file, or its data, cannot be opened.
    Result_ContentUnavailable = 22,
    // The input holder, or a holder the job needs, is missing (or holds too little).
    Result_NoHolder = 23,
    // An argument is out of range, or the data it names is not available.
    Result_OutOfRange = 24,
    // Not allowed in the current mode.
    Result_WrongState = 25,
    // The voice in the edit buffer is of the other voice type.
    Result_OtherVoiceType = 26,
    // Refused while the target is compared or stored.
    Result_CompareOrStore = 27,
    // The content number is out of range for the target.
    Result_NumberOutOfRange = 28,
    Result_ContentServiceFailed = 29,
    // No room for another mixing voice.
    Result_MixingVoiceFull = 32,
};

} // namespace JOB
} // namespace CMA_vst_rack_qx
