#pragma once

namespace ContSrv_vst_rack_qx {
class Data;
}

namespace CMA_vst_rack_qx {

class JobTools;

// Copies one block of multi content data into a block of the live multi: the common block into
// the common block, a part into a part (which then receives on its own channel), an audio-input
// part into an audio-input part. Blocks are numbered: the common block, the parts from the first
// part on, then the analogue-to-digital input and the network input. Every copy answers
// JOB::Result_Done, or JOB::Result_OutOfRange for a pair that cannot be copied or a block the
// data lacks.
class MultiCopyPartBase {
public:
    static constexpr unsigned char CommonBlock = 0;
    static constexpr unsigned char FirstPartBlock = 1;
    static constexpr unsigned char AdInputBlock = 17;
    static constexpr unsigned char HBusInputBlock = 18;

    explicit MultiCopyPartBase(JobTools* tools) : tools_(tools) {}

    unsigned int multiCopyPart(ContSrv_vst_rack_qx::Data* data, unsigned char source,
                               unsigned char destination);
    unsigned int copyCommonToCommon(ContSrv_vst_rack_qx::Data* data);
    unsigned int copyPartToPart(ContSrv_vst_rack_qx::Data* data, unsigned int source,
                                unsigned int destination);
    // The stored first audio-input part into audioPart; into part 0 also the insertion blocks.
    unsigned int copyADPartToAudioPart(ContSrv_vst_rack_qx::Data* data, unsigned int audioPart);
    // The stored second audio-input part into audioPart (0 or 1).
    unsigned int copyHBusPartToAudioPart(ContSrv_vst_rack_qx::Data* data, unsigned int audioPart);

private:
    JobTools* tools_;
    unsigned char common_ = CommonBlock;
    unsigned char firstPart_ = FirstPartBlock;
    unsigned char adInput_ = AdInputBlock;
    unsigned char hBusInput_ = HBusInputBlock;
};

} // namespace CMA_vst_rack_qx
