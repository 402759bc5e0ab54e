#pragma once

#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/files/Data.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>

namespace AppcsTest {

using namespace CMA_vst_rack_qx;
using ContSrv_vst_rack_qx::Data;

// Content data read back into a model set of its own (one multi part, one voice part), record by
// record, as the model assistant's jobs read it: the values a conversion wrote, through the
// current specifications. Its models are ports of the manager: they come and go under the
// manager's mutex, as a content server's thread may use the manager meanwhile.
class ConvertedModels {
public:
    ConvertedModels(const ConvertedModels&) = delete;
    ConvertedModels& operator=(const ConvertedModels&) = delete;

    MultiParameterModel& multi() { return *models_->multi(); }
    ArpeggioParameterModel& arpeggio() { return *models_->arpeggio(); }

    static unsigned int value(ModelParams<unsigned char>& block, unsigned int index) {
        unsigned char v = 0;
        block.get(v, index, false);
        return v;
    }
    static unsigned int value(ModelParams<unsigned short>& block, unsigned int index) {
        unsigned short v = 0;
        block.get(v, index, false);
        return v;
    }

protected:
    ConvertedModels(EvtSrv_vst_rack_qx::EventPortManager& manager, Data& data)
        : manager_(manager), data_(data) {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager_);
        models_ = std::make_unique<TemporaryCoreModel>(
            &manager, CoreModelSpec{{1, 1, 2}, {1, 2, 1}, {1, 1, 1}, {0, 1, 1, 1}, true});
        tools_ = std::make_unique<JobTools>(models_.get(), nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, &manager);
        models_->multi()->initialize(false);
        models_->voice(0)->initialize(VoiceParameterModel::VoiceType_Normal, false);
        models_->arpeggio()->initialize(false, false, false);
    }
    ~ConvertedModels() {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager_);
        tools_.reset();
        models_.reset();
    }

    EvtSrv_vst_rack_qx::EventPortManager& manager_;
    std::unique_ptr<TemporaryCoreModel> models_;
    std::unique_ptr<JobTools> tools_;
    Data& data_;
};

// Voice content data read back.
class ConvertedVoice : public ConvertedModels {
public:
    ConvertedVoice(EvtSrv_vst_rack_qx::EventPortManager& manager, Data& data)
        : ConvertedModels(manager, data) {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager_);
        read(JobTools::SearchPos_Common, 0, voice().common);
        if (tools_->voiceSearchHead(&data_, JobTools::SearchPos_Insertion, 0)) {
            tools_->deserializeDataToVoiceInsertionNode(&data_, 0);
        }
        if (tools_->voiceSearchHead(&data_, JobTools::SearchPos_Reverb, 0)) {
            tools_->deserializeDataToMultiReverbNode(&data_, 0);
        }
        if (tools_->voiceSearchHead(&data_, JobTools::SearchPos_Chorus, 0)) {
            tools_->deserializeDataToMultiChorusNode(&data_, 0);
        }
        read(JobTools::SearchPos_PartEq, 0, models_->multi()->part(0)->eq);
        read(JobTools::SearchPos_ArpeggioCommon, 0, models_->arpeggio()->common());
        read(JobTools::SearchPos_ArpeggioPart, 0, *models_->arpeggio()->part(0));
    }

    // The element count written before the elements.
    std::uint32_t elementCount() {
        std::uint32_t count = 0;
        tools_->voiceSearchHead(&data_, JobTools::SearchPos_Common, 0);
        for (int i = 0; i < 4; ++i) {
            tools_->skipNodeRecord(&data_);
        }
        data_.read(&count);
        return count;
    }
    // Loads element or key n into the element node and answers it.
    VoiceParameterModel::ElementNode& element(unsigned int n) {
        EXPECT_TRUE(tools_->voiceSearchHead(&data_, JobTools::SearchPos_Element, n)) << n;
        tools_->deserializeDataToVoiceElementNode(&data_, 0, 0);
        return *voice().element(0);
    }
    // True when every record of the layout is there and the data ends behind the last one.
    bool complete() {
        if (!tools_->voiceSearchHead(&data_, JobTools::SearchPos_ArpeggioPart, 0)) {
            return false;
        }
        return tools_->skipNodeRecord(&data_) && tools_->skipNodeRecord(&data_) &&
               data_.getRemainingLength() == 0;
    }

    VoiceParameterModel& voice() { return *models_->voice(0); }

    std::string name() {
        char text[VoiceParameterModel::CommonNode::NameSize] = {};
        voice().common.name.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                          voice().getRoot(), false);
        return text;
    }
    unsigned int common(unsigned int index) { return value(voice().common.param8, index); }

private:
    void read(JobTools::SearchPos pos, unsigned int index, ModelSrv_vst_rack_qx::ModelPart& node) {
        EXPECT_TRUE(tools_->voiceSearchHead(&data_, pos, index)) << pos;
        tools_->readNodeRecord(&data_, node);
    }
};

} // namespace AppcsTest
