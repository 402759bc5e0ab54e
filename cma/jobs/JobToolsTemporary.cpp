// Temporary model sets: made in the live set's shape, initialised, and filled from or written to
// content data.
#include "cma/jobs/JobTools.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/CoreModel.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstdint>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// Gives jobs a model set of their own to fill and read without writing parameter values into the
// live one. A set is made by createTemporaryModel and has to be given back to
// destroyTemporaryModel; in between, the getTemporary methods turn a null set into a null result
// that the init and deserialize methods check. Serialising leaves the data at the start of its
// payload, and deserialising reads from wherever the data stands. Records follow one another in a
// fixed order, so a record with no node to receive it must still be consumed.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
// Number of audio input records read from multi content, whatever audioInputPartSum the model was
// made with.
constexpr unsigned int audioInputRecords = 2;
// Upper bound getTemporaryVoiceModel puts on the part, even if the set was made with more voice
// parts.
constexpr unsigned int voicePartLimit = 16;
constexpr unsigned int arpeggioCommonSwitch = 0;

// The shape a temporary set takes from the live models: every count of the live set, but one
// system part and one quick setup.
CoreModelSpec liveShape(CoreModel* live) {
    // Fallback counts, replaced group by group below. A live set without a system model, for
    // example, keeps {1, 2, 8, 1}: one system part, two audio input parts, eight micro tunings and
    // one quick setup.
    CoreModelSpec spec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {1, 2, 8, 1}, false};
    if (live == nullptr) {
        return spec;
    }
    if (MultiParameterModel* multi = live->multi()) {
        spec.multiSpec = {multi->partSum, multi->audioInputPartSum, multi->insBlockSum};
    }
    if (VoiceParameterModelMap* voices = live->voice()) {
        spec.voiceSpec = {voices->getPartSum(), voices->getInsBlockSum(), voices->getElementSum()};
    }
    if (WaveParameterModel* wave = live->waveform()) {
        spec.waveformSpec = {wave->getPartSum(), wave->getElementSum(), wave->getKeybankSum()};
    }
    if (SystemParameterModel* system = live->system()) {
        spec.systemSpec = {1, system->getAudioInputPartSum(), system->getMicroTuningSum(), 1};
    }
    return spec;
}

} // namespace

// The caller owns the result. The shape is taken at the moment of the call, and without live
// models the fallback counts are used.
TemporaryCoreModel* JobTools::createTemporaryModel() {
    return new TemporaryCoreModel(manager_, liveShape(models_));
}

// Null is allowed, since deleting a null pointer does nothing.
void JobTools::destroyTemporaryModel(TemporaryCoreModel* model) {
    delete model;
}

MultiParameterModel* JobTools::getTemporaryMultiModel(TemporaryCoreModel* model) {
    return model != nullptr ? model->multi() : nullptr;
}

VoiceParameterModelMap* JobTools::getTemporaryVoiceModels(TemporaryCoreModel* model) {
    return model != nullptr ? model->voice() : nullptr;
}

VoiceParameterModel* JobTools::getTemporaryVoiceModel(TemporaryCoreModel* model,
                                                      unsigned int part) {
    // The smaller of the two limits wins: a set with 1 voice part accepts part 0 alone, and one
    // with 20 would still stop at part 15.
    if (model == nullptr || part >= std::min(model->getSpec().voiceSpec.partSum, voicePartLimit)) {
        return nullptr;
    }
    return model->voice(part);
}

WaveParameterModel* JobTools::getTemporaryWaveformModel(TemporaryCoreModel* model) {
    return model != nullptr ? model->waveform() : nullptr;
}

ArpeggioParameterModel* JobTools::getTemporaryArpeggioModel(TemporaryCoreModel* model) {
    return model != nullptr ? model->arpeggio() : nullptr;
}

SystemParameterModel* JobTools::getTemporarySystemModel(TemporaryCoreModel* model) {
    return model != nullptr ? model->system() : nullptr;
}

// Returns the initialised model so that the caller can go on with it, or null when the set or its
// multi is missing.
MultiParameterModel* JobTools::initTemporaryMultiModel(TemporaryCoreModel* model) {
    MultiParameterModel* multi = getTemporaryMultiModel(model);
    if (multi != nullptr) {
        multi->initialize(false);
    }
    return multi;
}

// The flag picks between the two voice types: true makes a normal voice, false a drum voice. A
// part out of range gives null and changes nothing.
VoiceParameterModel* JobTools::initTemporaryVoiceModel(TemporaryCoreModel* model, unsigned int part,
                                                       bool normal) {
    VoiceParameterModel* voice = getTemporaryVoiceModel(model, part);
    if (voice != nullptr) {
        voice->initialize(normal ? VoiceParameterModel::VoiceType_Normal
                                 : VoiceParameterModel::VoiceType_Drum,
                          false);
    }
    return voice;
}

VoiceParameterModelMap* JobTools::initTemporaryVoiceModels(TemporaryCoreModel* model) {
    VoiceParameterModelMap* voices = getTemporaryVoiceModels(model);
    if (voices == nullptr) {
        return nullptr;
    }
    for (unsigned int part = 0; part < voices->getPartSum(); ++part) {
        // Starts each part as a normal voice. The result can be dropped, because a part beyond the
        // limit is refused by the lookup and simply skipped.
        initTemporaryVoiceModel(model, part, true);
    }
    return voices;
}

WaveParameterModel* JobTools::initTemporaryWaveformModel(TemporaryCoreModel* model) {
    WaveParameterModel* wave = getTemporaryWaveformModel(model);
    if (wave != nullptr) {
        wave->initialize();
    }
    return wave;
}

ArpeggioParameterModel* JobTools::initTemporaryArpeggioModel(TemporaryCoreModel* model) {
    ArpeggioParameterModel* arpeggio = getTemporaryArpeggioModel(model);
    if (arpeggio != nullptr) {
        arpeggio->initialize(false, false, true);
    }
    return arpeggio;
}

// Without partMode this is the plain initialisation, and part and normal have no effect. With it,
// one part is initialised for the given voice type and the other parts just lose their arpeggio
// switch, keeping their remaining values.
ArpeggioParameterModel* JobTools::initTemporaryArpeggioModel(TemporaryCoreModel* model,
                                                             bool partMode, unsigned int part,
                                                             bool normal) {
    if (!partMode) {
        return initTemporaryArpeggioModel(model);
    }
    ArpeggioParameterModel* arpeggio = getTemporaryArpeggioModel(model);
    if (arpeggio == nullptr) {
        return nullptr;
    }
    arpeggio->common().initialize(false);
    // Has to run before the chosen part is initialised. The other way round, it would clear the
    // switch that the initialisation had just set up.
    for (unsigned int p = 0; p < ArpeggioParameterModel::PartSum; ++p) {
        arpeggio->part(p)->param8.set(0, ArpeggioParameterModel::PartParam_Switch, false);
    }
    if (ArpeggioParameterModel::PartNode* node = arpeggio->part(part)) {
        node->initialize(normal ? ArpeggioParameterModel::VoiceType_Normal
                                : ArpeggioParameterModel::VoiceType_Drum,
                         false);
    }
    // Written after common().initialize so that the 1 is the last value to land there. It is set
    // even when the part had no node.
    arpeggio->common().param8.set(1, arpeggioCommonSwitch, false);
    return arpeggio;
}

SystemParameterModel* JobTools::initTemporarySystemModel(TemporaryCoreModel* model) {
    SystemParameterModel* system = getTemporarySystemModel(model);
    if (system != nullptr) {
        system->initialize(false);
    }
    return system;
}

unsigned int JobTools::serializeMultiDataFromTemporaryModel(TemporaryCoreModel* model, Data* data,
                                                            unsigned int parts) {
    if (model == nullptr || data == nullptr) {
        return JOB::Result_Failed;
    }
    writeMultiContent(*model, data, parts, true);
    // Writing leaves the position behind the last record; this puts it back to the first one, just
    // past the event header, so the data can be read or passed on at once.
    data->seek(payloadStart, 0);
    return JOB::Result_Done;
}

unsigned int JobTools::serializeVoiceDataFromTemporaryModel(TemporaryCoreModel* model, Data* data,
                                                            unsigned int part) {
    // One lookup checks the set, the part range and the voice together, so model can be
    // dereferenced below.
    if (getTemporaryVoiceModel(model, part) == nullptr || data == nullptr) {
        return JOB::Result_Failed;
    }
    writeVoiceContent(*model, data, part, VoiceContentPlan{});
    data->seek(payloadStart, 0);
    return JOB::Result_Done;
}

// Reads the records in order: common, reverb, chorus, insertion, master EQ, master effect, part
// count, multi parts, audio inputs, arpeggio common and arpeggio parts. On success parts receives
// the number of parts kept; on failure it is left as it was.
unsigned int JobTools::deserializeMultiDataToTemporaryModel(TemporaryCoreModel* model, Data* data,
                                                            unsigned int& parts) {
    MultiParameterModel* multi = getTemporaryMultiModel(model);
    ArpeggioParameterModel* arpeggio = getTemporaryArpeggioModel(model);
    if (multi == nullptr || arpeggio == nullptr || data == nullptr) {
        return JOB::Result_Failed;
    }
    readNodeRecord(data, multi->common);
    readEffectRecord(*this, data, multi->reverb);
    readEffectRecord(*this, data, multi->chorus);
    BlockNode* a = multi->insertion.block(0);
    BlockNode* b = multi->insertion.block(1);
    if (a != nullptr && b != nullptr) {
        {
            // Both holds end with this inner scope, so they cover the reading of the record and
            // are gone before the blocks are announced as a whole.
            TypeChangeHold holdA(a->getSpec());
            TypeChangeHold holdB(b->getSpec());
            readNodeRecord(data, multi->insertion);
        }
        announceWhole(a->getParam16());
        announceWhole(b->getParam16());
    } else {
        readNodeRecord(data, multi->insertion);
    }
    // Type correction is off for just this one record. It must be turned on again straight after,
    // or later edits of the master EQ would go without it.
    multi->masterEq.getParam8().changeCorrectType(false);
    readNodeRecord(data, multi->masterEq);
    multi->masterEq.getParam8().changeCorrectType(true);
    readEffectRecord(*this, data, multi->masterEffect);

    // Starts at 0 so that a read which delivers nothing means no parts instead of an undefined
    // count.
    std::uint32_t count = 0;
    data->read(&count);
    // The content may hold more parts than the set. With count 20 and partSum 16, held is 16 and
    // records 16 to 19 get a null target.
    const unsigned int held = std::min<std::uint32_t>(count, multi->partSum);
    // Runs over count, not held: the surplus records must be passed too, or the audio inputs would
    // be read from the middle of the part list.
    readRecordRun(*this, data, count, [&](unsigned int i) -> ModelSrv_vst_rack_qx::ModelPart* {
        return i < held ? multi->part(i) : nullptr;
    });
    readRecordRun(*this, data, audioInputRecords, [&](unsigned int i) {
        return static_cast<ModelSrv_vst_rack_qx::ModelPart*>(multi->audioInputPart(i));
    });
    {
        // Scoped to the common record; the bracket closes before the arpeggio parts are read.
        ArpeggioReflectBracket reflect(arpeggio);
        readNodeRecord(data, arpeggio->common());
    }
    // The arpeggio parts have no count of their own in the data; they reuse the one read ahead of
    // the multi parts.
    readRecordRun(*this, data, count, [&](unsigned int i) -> ModelSrv_vst_rack_qx::ModelPart* {
        return i < held ? arpeggio->part(i) : nullptr;
    });
    parts = held;
    return JOB::Result_Done;
}

unsigned int JobTools::deserializeVoiceDataToTemporaryModel(TemporaryCoreModel* model, Data* data,
                                                            unsigned int part) {
    VoiceParameterModel* voice = getTemporaryVoiceModel(model, part);
    MultiParameterModel* multi = getTemporaryMultiModel(model);
    ArpeggioParameterModel* arpeggio = getTemporaryArpeggioModel(model);
    // Voice content also carries effect and EQ records whose nodes belong to the multi model, so a
    // voice cannot be read without a multi part.
    MultiParameterModel::PartNode* multiPart = multi != nullptr ? multi->part(part) : nullptr;
    if (voice == nullptr || multiPart == nullptr || arpeggio == nullptr || data == nullptr) {
        return JOB::Result_Failed;
    }
    // A stored type arrives with its own element count: the type rule must not reset it.
    if (models_ != nullptr) {
        models_->enableVoiceTypeChange(false);
    }
    // The rule is switched on both sets, live and temporary, around this single record. There is
    // no return between off and on, so neither set is left with it disabled.
    model->enableVoiceTypeChange(false);
    readNodeRecord(data, voice->common);
    model->enableVoiceTypeChange(true);
    if (models_ != nullptr) {
        models_->enableVoiceTypeChange(true);
    }

    VoiceParameterModel::InsertionNode& insertion = voice->insertion;
    // The holds need both blocks to exist. With fewer than two, the record is read plainly and
    // nothing is announced.
    if (insertion.blocks.getCount() >= 2) {
        {
            TypeChangeHold holdA(insertion.blocks[0].getSpec());
            TypeChangeHold holdB(insertion.blocks[1].getSpec());
            // The insertion node has a type spec of its own besides those of the two blocks, which
            // is why a third hold and a third announcement are needed.
            TypeChangeHold holdL(insertion.specL);
            readNodeRecord(data, insertion);
        }
        announceWhole(insertion.blocks[0].getParam16());
        announceWhole(insertion.blocks[1].getParam16());
        announceWhole(insertion.param16);
    } else {
        readNodeRecord(data, insertion);
    }
    readEffectRecord(*this, data, multi->reverb);
    readEffectRecord(*this, data, multi->chorus);

    std::uint32_t elements = 0;
    data->read(&elements);
    // The stored count is not relied on alone: the loop also ends once fewer than 4 units of data
    // remain, so a count larger than the data cannot keep it running.
    for (std::uint32_t e = 0; e < elements && data->getRemainingLength() >= 4; ++e) {
        VoiceParameterModel::ElementNode* element = voice->element(e);
        if (element == nullptr) {
            // An element the voice does not have is stepped over, which keeps the next record at
            // the right position.
            skipNodeRecord(data);
            continue;
        }
        element->param8.changeCorrectType(false);
        readNodeRecord(data, *element);
        element->param8.changeCorrectType(true);
    }
    readNodeRecord(data, multiPart->eq);
    {
        ArpeggioReflectBracket reflect(arpeggio);
        readNodeRecord(data, arpeggio->common());
    }
    // The arpeggio model may have no node for this part; the record is then skipped so that the
    // audition record is still found behind it.
    readOrSkipRecord(data, arpeggio->part(part));
    readNodeRecord(data, voice->audition);
    return JOB::Result_Done;
}

} // namespace CMA_vst_rack_qx
