#pragma once

#include "cma/model/system/SystemModelSpec.h"

#include <cstdint>
#include <map>
#include <memory>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

namespace CMA_vst_rack_qx {
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_rack_qx

namespace ContSrv_vst_rack_qx {

class Data;
class OlderRecord;
class WaveformData;

// Turns contents of the two older instrument series into contents of the current series. Each
// conversion takes one older record at the start of a content buffer's payload and appends the
// current series' content data to an output buffer: the memory images of the parameter model's
// nodes as node records (a big-endian u32 length, then the image), with big-endian u32 counts
// between them. Every old value is set into a private model one parameter at a time, so that the
// current parameter specifications range and correct it; a parameter a conversion does not set
// keeps what construction or an earlier conversion left in the private model.
//
// The private models are unnamed in-process servers of their own (one multi part, one voice part
// with one element slot, the arpeggio and a system of the given shape): nothing reaches the
// instrument or any other model. A record shorter than its layout is refused with 42 before
// anything is written. Used from one thread (the content server's save/load thread); not
// reentrant.
//
// Results are content-service codes: 1 success, 15 bad argument, 42 read error, 43 seek error,
// 44 write error. A node record that cannot be written is left out and the conversion goes on.
class ContentConverter_vst_rack_qx {
public:
    // Builds and starts the private models on manager (call with its mutex held) and brings
    // them to their initial values.
    ContentConverter_vst_rack_qx(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                 const CMA_vst_rack_qx::SystemModelSpec& systemSpec);
    virtual ~ContentConverter_vst_rack_qx();
    ContentConverter_vst_rack_qx(const ContentConverter_vst_rack_qx&) = delete;
    ContentConverter_vst_rack_qx& operator=(const ContentConverter_vst_rack_qx&) = delete;

    // A normal voice (948-byte record, four elements) as a voice of eight elements, the last
    // four switched off; a drum voice (3915 bytes, 73 keys) as a voice of 73 keys.
    unsigned int convertNormalVoice(Data& input, Data& output);
    unsigned int convertDrumVoice(Data& input, Data& output);
    // A voice of one element around a user sample: u16 wave number, u32 (not used), then a
    // NUL-terminated name whose part after the last ':' names the voice.
    unsigned int convertSampleVoice(Data& input, Data& output);

    // A four-part performance (at least 787 bytes) and a sixteen-part multi (at least 1483
    // bytes, the mixing of a pattern or song), each as a multi: common, effects, the part count,
    // the parts, both audio-input parts, then the arpeggio common and one arpeggio part per part.
    // A performance's parts receive on channels 1 to 4 whatever their records say.
    unsigned int convertPerformance(Data& input, Data& output);
    unsigned int convertMulti(Data& input, Data& output);
    // The system settings of either older series (at least 1556 bytes for the VT series, 545
    // for the LX series): the system block, the audio-input part twice, the master EQ and
    // effect, eight micro tunings named "Init Tuning 1" to "Init Tuning 8", the sequencer and
    // the quick setups. The system model is initialised first.
    unsigned int convertSystemForVt(Data& input, Data& output);
    unsigned int convertSystemForLx(Data& input, Data& output);

    // An older user arpeggio, pattern or song as a sequencer record of chunks (header, tracks of
    // events at 480 ticks per quarter note, attributes). 35 for an arpeggio header that is not
    // 53 bytes, an arpeggio without tracks, a pattern section or meter-track entry without a
    // measure length, or a tempo or meter track code it does not know; 15 for a malformed
    // event block; 42 when the record ends before its layout does. The output may hold the
    // chunks written before a failure.
    unsigned int convertArpeggio(Data& input, Data& output);
    unsigned int convertPattern(Data& input, Data& output);
    unsigned int convertSong(Data& input, Data& output);

    // The keybanks of an older waveform (u16 keybank count, then 64-byte records; a stereo
    // keybank takes two) appended to waveform.
    unsigned int convertWaveform(Data& input, WaveformData& waveform);

    // In converted voice data: renumbers the user waves of the elements through map, in place;
    // 42 or 43 when the data cannot be read or positioned.
    unsigned int exchangeWaveformNumber(Data& voice,
                                        const std::map<unsigned int, unsigned int>& map);
    // Replaces the voice's name (at most 20 characters) in place; 42 when the data holds no
    // common record.
    unsigned int exchangeVoiceName(Data& voice, const char* name);
    // True when one part of the converted multi data plays a voice of a user bank.
    bool isUserVoiceInPerformance(Data& multi);

    // The older tables. Categories: new main in the low byte, new sub in the high byte.
    static std::uint16_t getVoiceCategory(unsigned int main, unsigned int sub);
    static std::uint16_t getPerformanceCategory(unsigned int category);
    static std::uint8_t getVoiceKnobFunctionNumber(unsigned int knob);
    static std::uint8_t getControllerDestination(const std::uint8_t* controllerSet);
    // bank 0 selects the older preset waves, any other bank the user waves.
    static std::uint16_t getVoiceElementWaveNumber(unsigned int bank, const std::uint8_t* pair);
    // A preset arpeggio through the table; a user arpeggio (first byte 64 or 65) as it is; 0
    // for anything else.
    static std::uint16_t getArpeggioTypeNumber(const std::uint8_t* pair);

    // The sample rate of an older tuning (coarse, fine), and what the tuning differs from the
    // rate's own.
    struct FixedRate {
        std::uint32_t sampleRate;
        int coarseCorrection;
        int fineCorrection;
    };
    static FixedRate convertTuneToFs(unsigned int coarse, unsigned int fine);
    // An older output-select number as the current series numbers it.
    static unsigned int getOutputSelectNnumber(unsigned int number);

    // Where a voice kind keeps its parts in an older record; likewise a multi kind and the
    // system record of a series.
    struct VoiceLayout;
    struct MultiLayout;
    struct SystemLayout;

private:
    unsigned int convertVoice(Data& input, Data& output, const VoiceLayout& layout);
    void setModelVoiceName(const OlderRecord& record);
    void setModelVoiceNameText(const char* text, std::size_t length);
    void setModelVoiceCommon(const OlderRecord& record, const VoiceLayout& layout);
    void setModelVoiceInsertion(OlderRecord& record, const VoiceLayout& layout);
    void setModelReverb(OlderRecord& record, unsigned int offset);
    void setModelChorus(OlderRecord& record, unsigned int offset);
    void setModelNormalVoiceElement(const OlderRecord& record, unsigned int index);
    void setModelDrumVoiceElement(const OlderRecord& record, unsigned int index);
    void setModelVoiceArpeggioCommon(OlderRecord& record);
    // Arpeggio part `part` from the record's arpeggio settings, by the voice's or by a multi
    // part's rules.
    void setModelArpeggioPart(const OlderRecord& record, unsigned int part, bool multiPart);
    unsigned int convertMultiRecord(Data& input, Data& output, const MultiLayout& layout);
    void setModelMultiCommon(const OlderRecord& record, const MultiLayout& layout);
    void setModelMultiPart(const OlderRecord& part, bool insertionSwitch, bool partSwitch);
    void setModelMultiAudioPart(const OlderRecord& record, unsigned int at, bool insertionSwitch);
    unsigned int convertSystem(Data& input, Data& output, const SystemLayout& layout);
    void setModelSystemSetting(const OlderRecord& record, const SystemLayout& layout);
    // Appends the part EQ, arpeggio and audition records that end every voice.
    void appendVoiceTail(Data& output);
    // Where a node record read from content data stands, and whether the node took it.
    struct RecordAt {
        unsigned int at = 0;
        std::uint32_t length = 0;
        bool applied = false;
    };
    // Loads the record at the buffer's position into node and moves past it: 42 when the
    // length or the record cannot be read.
    unsigned int loadRecord(Data& data, ModelSrv_vst_rack_qx::ModelPart& node, RecordAt& record);
    // Loads the first record of voice data into the initialised private voice's common node:
    // 43 when the data cannot be positioned, else as loadRecord.
    unsigned int loadVoiceCommon(Data& voice, RecordAt& record);

    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> models_;
    std::unique_ptr<CMA_vst_rack_qx::JobTools> records_;
};

} // namespace ContSrv_vst_rack_qx
