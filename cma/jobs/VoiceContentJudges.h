#pragma once

#include "cma/jobs/VoiceContentCheck.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

class CoreModel;

// The nodes of models that judge the records a voice content carries for the multi and the
// arpeggio: the multi's reverb and chorus, its first part's EQ, the arpeggio's common and first
// part. A model that lacks one leaves its judge null.
VoiceRecordJudges voiceRecordJudges(CoreModel& models);

// Whether the bytes are a voice content as the editor writes one (isVoiceContentExact), its name
// ended inside its field (holdsPrintableTexts), judged by the voice and the other nodes of
// scratch, a temporary model nothing else uses.
bool isVoiceContentExact(const unsigned char* bytes, std::uint32_t size, CoreModel& scratch,
                         KeptVoiceRecords* kept = nullptr);

} // namespace CMA_vst_rack_qx
