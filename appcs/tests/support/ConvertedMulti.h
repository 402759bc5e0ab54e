#pragma once

#include "appcs/tests/support/ConvertedVoice.h"
#include "cma/model/multi/MultiPartNode.h"

namespace AppcsTest {

// Multi content data read back, as the multi jobs read it.
class ConvertedMulti : public ConvertedModels {
public:
    ConvertedMulti(EvtSrv_vst_rack_qx::EventPortManager& manager, Data& data)
        : ConvertedModels(manager, data) {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager_);
        read(JobTools::SearchPos_Common, 0, multi().common);
        read(JobTools::SearchPos_ArpeggioCommon, 0, arpeggio().common());
    }

    std::uint32_t partCount() {
        std::uint32_t count = 0;
        tools_->multiSearchHead(&data_, JobTools::SearchPos_MasterEffect, 0);
        tools_->skipNodeRecord(&data_);
        data_.read(&count);
        return count;
    }
    // Loads part n (audio-input part n, arpeggio part n) and answers it.
    MultiParameterModel::PartNode& part(unsigned int n) {
        MultiParameterModel::PartNode& node = *multi().part(0);
        // The insertion limit counts the parts read before; each part is read on its own.
        multi().insertionSwitchAllOff();
        read(JobTools::SearchPos_Part, n, node);
        return node;
    }
    MultiParameterModel::AudioInputPartNode& audioInputPart(unsigned int n) {
        read(JobTools::SearchPos_AudioInputPart, n, *multi().audioInputPart(0));
        return *multi().audioInputPart(0);
    }
    ArpeggioParameterModel::PartNode& arpeggioPart(unsigned int n) {
        read(JobTools::SearchPos_ArpeggioPart, n, *arpeggio().part(n));
        return *arpeggio().part(n);
    }
    void read(JobTools::SearchPos pos, unsigned int index, ModelSrv_vst_rack_qx::ModelPart& node) {
        ASSERT_TRUE(tools_->multiSearchHead(&data_, pos, index)) << pos << " " << index;
        tools_->readNodeRecord(&data_, node);
    }
    // True when every record of the layout is there and the data ends behind the last one.
    bool complete(unsigned int parts) {
        return tools_->multiSearchHead(&data_, JobTools::SearchPos_ArpeggioPart, parts - 1) &&
               tools_->skipNodeRecord(&data_) && data_.getRemainingLength() == 0;
    }

    std::string name() {
        char text[21] = {};
        multi().common.name.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                          multi().getRoot(), false);
        return text;
    }
};

} // namespace AppcsTest
