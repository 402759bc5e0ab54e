#pragma once

#include "cma/jobs/JobTools.h"
#include "cma/jobs/system/WaveformReflect.h"

namespace ContSrv_vst_rack_qx {
class Data;
}

namespace CMA_vst_rack_qx {

// Reads and writes the voice content data of one part's voice and reflects the user waveforms
// the voice plays. Which records outside the voice model are taken or kept depends on the state
// and the change origin: in the voice state the voice owns the multi's reverb and chorus, its
// part's EQ and the arpeggio; in the multi and demo states only its arpeggio part (and only while
// the part's "Param. with Voice" is on and no multi is reflected); during the console's voice
// change (GroupId_VoiceChange) never the arpeggio. Parts are taken modulo 16.
class VoiceRecallBase : public WaveformReflect {
public:
    using WaveformReflect::WaveformReflect;

    // The voice content data from data's position into part's live voice (and the records the
    // state gives it), telling the tone generator as it goes. Data that ends before the
    // audition record leaves an initialised audition.
    void recallVoiceData(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // Appends part's live voice as voice content data; records the state does not give the
    // voice are placeholders (see JobTools::VoiceContentPlan), taken from base when given.
    void escapeVoiceData(ContSrv_vst_rack_qx::Data* data, unsigned int part,
                         ContSrv_vst_rack_qx::Data* base = nullptr);
    // Reflects the waveform of every element the voice uses.
    void reflectWaveformFiles(unsigned int part);
    // Fills buffer (emptied first) with the stored voice number and rewinds it:
    // JOB::Result_Done; JOB::Result_ContentUnavailable when there is none, unless makeDefault,
    // which writes an initialised voice of the number's kind (normal or drum) instead.
    unsigned int getVoiceData(unsigned int number, ContSrv_vst_rack_qx::Data& buffer,
                              bool makeDefault);
    // The part's EQ record alone, and the audition record alone.
    void recallVoiceDataToEqBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void escapeVoiceDataFromAuditionBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // True for the numbers of the drum voice banks.
    static bool traceVoiceType(unsigned int number);

protected:
    // The layout steps of recallVoiceData.
    void recallVoiceDataToCommonBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void recallSysFxDataToCommonBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void recallVoiceDataToArpeggioBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void recallVoiceDataToAuditionBlock(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // Which records outside the voice model a part's voice owns now.
    JobTools::VoiceContentPlan ownedRecords() const;
};

} // namespace CMA_vst_rack_qx
