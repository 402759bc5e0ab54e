/*
 * Copies a block by searching the content data for the head of the source block and reading from
 * there into the live nodes. multiCopyPart checks a pair of block numbers and picks one of four
 * copies, which can also be called directly with part indexes. Each copy does its own search, so
 * the caller need not position the data. Arpeggio and insertion records that belong to a block
 * take a second search, and if that finds nothing the copy still succeeds without them.
 */
#include "cma/jobs/multi/MultiCopyPartBase.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/multi/MultiPartNode.h"

#include "contsrv/files/Data.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

// Block numbers become indexes from 0: source 3 with destination 5 copies part 2 into part 4. A
// pair of different kinds, such as a part into the common block, is refused before the data is
// touched.
unsigned int MultiCopyPartBase::multiCopyPart(Data* data, unsigned char source,
                                              unsigned char destination) {
    if (source == common_) {
        return destination == source ? copyCommonToCommon(data) : JOB::Result_OutOfRange;
    }
    if (source >= firstPart_ && source < adInput_) {
        return destination >= firstPart_ && destination < adInput_
                   ? copyPartToPart(data, source - firstPart_, destination - firstPart_)
                   : JOB::Result_OutOfRange;
    }
    if (source == adInput_) {
        // The difference is the audio part index: 17 into 17 gives 0, 17 into 18 gives 1.
        return destination == adInput_ || destination == hBusInput_
                   ? copyADPartToAudioPart(data, destination - source)
                   : JOB::Result_OutOfRange;
    }
    if (source == hBusInput_) {
        if (destination == adInput_) {
            return copyHBusPartToAudioPart(data, 0);
        }
        // With the default numbers 17 and 18 the second test holds, and the copy goes to audio
        // part 1.
        if (destination == hBusInput_ && hBusInput_ == adInput_ + 1) {
            return copyHBusPartToAudioPart(data, 1);
        }
    }
    return JOB::Result_OutOfRange;
}

// The records follow one another in the data, so the calls below must keep this order.
unsigned int MultiCopyPartBase::copyCommonToCommon(Data* data) {
    if (tools_ == nullptr || !tools_->multiSearchHead(data, JobTools::SearchPos_Common, 0)) {
        return JOB::Result_OutOfRange;
    }
    tools_->deserializeDataToMultiCommonNode(data);
    tools_->deserializeDataToMultiReverbNode(data, 0);
    tools_->deserializeDataToMultiChorusNode(data, 0);
    // The insertion record sits between chorus and master EQ. It is stepped over, not copied;
    // without this the master EQ would be read from insertion data.
    tools_->skipNodeRecord(data);
    tools_->deserializeDataToMultiMasterEqNode(data);
    tools_->deserializeDataToMultiMasterEffectNode(data);
    ArpeggioParameterModel* arpeggio = tools_->arpeggioModel();
    if (arpeggio != nullptr &&
        tools_->multiSearchHead(data, JobTools::SearchPos_ArpeggioCommon, 0)) {
        ArpeggioReflectBracket reflect(arpeggio);
        tools_->readNodeRecord(data, arpeggio->common());
    }
    return JOB::Result_Done;
}

// The destination is checked before the search, so an invalid part leaves the position in the data
// unchanged.
unsigned int MultiCopyPartBase::copyPartToPart(Data* data, unsigned int source,
                                               unsigned int destination) {
    MultiParameterModel* multi = tools_ != nullptr ? tools_->multiModel() : nullptr;
    MultiParameterModel::PartNode* part = multi != nullptr ? multi->part(destination) : nullptr;
    if (part == nullptr || !tools_->multiSearchHead(data, JobTools::SearchPos_Part, source)) {
        return JOB::Result_OutOfRange;
    }
    tools_->deserializeDataToMultiPartNode(data, destination);
    // The record just read carries the source's receive channel. Copying part 2 into part 4 sets
    // it to 4 here; done before the read, this would be overwritten.
    part->param8.set(static_cast<unsigned char>(destination),
                     MultiParameterModel::PartNode::ReceiveChannelIndex, false);
    ArpeggioParameterModel* arpeggio = tools_->arpeggioModel();
    if (arpeggio != nullptr &&
        tools_->multiSearchHead(data, JobTools::SearchPos_ArpeggioPart, source)) {
        ArpeggioReflectBracket reflect(arpeggio);
        tools_->readOrSkipRecord(data, arpeggio->part(destination));
    }
    return JOB::Result_Done;
}

unsigned int MultiCopyPartBase::copyADPartToAudioPart(Data* data, unsigned int audioPart) {
    if (tools_ == nullptr || audioPart > 1 ||
        !tools_->multiSearchHead(data, JobTools::SearchPos_AudioInputPart, 0)) {
        return JOB::Result_OutOfRange;
    }
    tools_->deserializeDataToMultiAudioInputPartNode(data, audioPart);
    // The insertion blocks go only with audio part 0; for audio part 1 the live ones stay.
    if (audioPart == 0 && tools_->multiSearchHead(data, JobTools::SearchPos_Insertion, 0)) {
        tools_->deserializeDataToMultiInsertionNode(data);
    }
    return JOB::Result_Done;
}

// Differs from copyADPartToAudioPart in searching for stored part 1 and in leaving the insertion
// blocks alone, even when the destination is audio part 0.
unsigned int MultiCopyPartBase::copyHBusPartToAudioPart(Data* data, unsigned int audioPart) {
    if (tools_ == nullptr || audioPart > 1 ||
        !tools_->multiSearchHead(data, JobTools::SearchPos_AudioInputPart, 1)) {
        return JOB::Result_OutOfRange;
    }
    tools_->deserializeDataToMultiAudioInputPartNode(data, audioPart);
    return JOB::Result_Done;
}

} // namespace CMA_vst_rack_qx
