#pragma once

#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "tools/contents/FactoryContentsPlan.h"

#include <memory>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace ContSrv_vst_rack_qx {
class Data;
}

namespace FactoryContents {

// Content data of voices and multi templates made from the parameter models' initial values,
// written node record by node record with the model assistant's own writers, so that the
// assistant reads them back like any stored voice or multi. Nothing is sent anywhere.
//
// Each kind of content (normal voice, drum voice, multi) is made in a model set of its own,
// built new and initialised once: an initialiser leaves the values that a type does not use
// (the drum keys' unused element parameters, for one) as they were, and a new set has them all
// at zero, whatever was made before. Contents of a kind then differ only in their names.
class ContentImages {
public:
    // The part whose voice model, multi part EQ and arpeggio part a voice is made in.
    static constexpr unsigned int VoicePart = 0;

    explicit ContentImages(EvtSrv_vst_rack_qx::EventPortManager* manager);
    ~ContentImages();
    ContentImages(const ContentImages&) = delete;
    ContentImages& operator=(const ContentImages&) = delete;

    // The voice data of an initialised voice of the shape's type, named voice.name: common,
    // insertion, reverb, chorus, the element count and its elements, the part EQ, arpeggio
    // common and part, and (unless the shape leaves it out) the audition node.
    std::unique_ptr<ContSrv_vst_rack_qx::Data> voice(const Voice& voice);
    // The multi data of an initialised multi and arpeggio named multi.name, for every part.
    std::unique_ptr<ContSrv_vst_rack_qx::Data> multiTemplate(const MultiTemplate& multi);

    // The model set the last content was made from; only after a content was made.
    CMA_vst_rack_qx::TemporaryCoreModel& models() { return *current_; }

private:
    enum Kind { NormalVoice, DrumVoice, Multi, KindSum };

    // The kind's model set, built and initialised on first use, and the writers' models.
    CMA_vst_rack_qx::TemporaryCoreModel& use(Kind kind);

    EvtSrv_vst_rack_qx::EventPortManager* manager_;
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> sets_[KindSum];
    CMA_vst_rack_qx::TemporaryCoreModel* current_ = nullptr;
    CMA_vst_rack_qx::JobTools tools_;
};

// The model set shape the editor serves: 16 multi and voice parts with two insertion blocks
// each, room for a drum voice's 73 keys, two audio-input parts.
CMA_vst_rack_qx::CoreModelSpec servedModelShape();

} // namespace FactoryContents
