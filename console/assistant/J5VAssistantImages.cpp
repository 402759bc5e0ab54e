#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNode.h"

#include <cstring>

// Images are a model part's raw value image of ModelPartIndex_All; their size is the part's
// memory size, the same for every part of a kind, so part 0 answers for all.

namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

constexpr int kPartCount = 16;

bool isPart(int part) {
    return part >= 0 && part < kPartCount;
}

int imageSize(ModelPart* part) {
    return part ? static_cast<int>(part->getMemorySize(ModelPartIndex_All)) : 0;
}

// The bytes that pad children to four are not written by serialize: zeroed first, they carry
// nothing stale into the image.
bool readImage(ModelPart* part, void* buffer) {
    if (!part || !buffer)
        return false;
    std::memset(buffer, 0, part->getMemorySize(ModelPartIndex_All));
    return part->serialize(buffer, ModelPartIndex_All) != 0;
}

bool writeImage(ModelPart* part, const void* image) {
    if (!part || !image)
        return false;
    return part->deserialize(image, ModelPartIndex_All, part->getRoot(), false) != 0;
}

// Writes a voice image block by block, in the model's layout (children one after the other, each
// at a multiple of 4), and leaves every block whose bytes the model already holds alone. The
// model keeps zeros, which several rows do not allow, in the elements a normal voice does not
// use; written again, they would be corrected into other values, each one an edit of the voice
// sent to the instrument. So a voice read and written straight back changes nothing. While the
// voice type changes every block is written, since the type decides what each value means.
class VoiceImageWriter {
public:
    VoiceImageWriter(CMA_vst_rack_qx::VoiceParameterModel& voice, const void* image)
        : voice(voice), bytes(static_cast<const unsigned char*>(image)) {}

    void write() { writeChanged(voice, 0); }

private:
    void writeChanged(ModelPart& part, unsigned int offset) {
        const unsigned int size = part.getMemorySize(ModelPartIndex_All);
        const void* stored = part.getMemory(ModelPartIndex_All);
        const bool unchanged = stored && std::memcmp(stored, bytes + offset, size) == 0;
        if (unchanged && !typeChanging)
            return;
        if (auto* node = dynamic_cast<ModelSrv_vst_rack_qx::ModelNode*>(&part)) {
            for (ModelPart* child : node->getChildren()) {
                writeChanged(*child, offset);
                offset += (child->getMemorySize(ModelPartIndex_All) + 3u) & ~3u;
            }
            return;
        }
        if (&part == &voice.common.type)
            typeChanging = true;
        part.deserialize(bytes + offset, ModelPartIndex_All, voice.getRoot(), false);
    }

    CMA_vst_rack_qx::VoiceParameterModel& voice;
    const unsigned char* bytes;
    bool typeChanging = false;
};

} // namespace

int J5VAssistant_vst_rack_qx::getMultiParamBufferSize() {
    return models() ? imageSize(models()->multi()) : 0;
}

bool J5VAssistant_vst_rack_qx::getMultiParam(void* buffer) {
    return models() && readImage(models()->multi(), buffer);
}

bool J5VAssistant_vst_rack_qx::setMultiParam(const void* image) {
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!assistant || !set || !image)
        return false;
    // The image decides the insertion switches; with them off first, the multi's limit on parts
    // switched on cannot refuse one of the image's.
    for (unsigned int p = 0; p < kPartCount; ++p)
        set->multi()->part(p)->param8.set(
            0, CMA_vst_rack_qx::MultiParameterModel::PartNode::InsertionSwitchIndex, false);
    assistant->enableMultiParamCorrectAndProgramChange(false);
    const bool written = writeImage(set->multi(), image);
    assistant->enableMultiParamCorrectAndProgramChange(true);
    return written;
}

int J5VAssistant_vst_rack_qx::getMultiPartParamBufferSize() {
    return models() ? imageSize(models()->multi()->part(0)) : 0;
}

bool J5VAssistant_vst_rack_qx::getMultiPartParam(void* buffer, int part) {
    return models() && isPart(part) &&
           readImage(models()->multi()->part(static_cast<unsigned int>(part)), buffer);
}

bool J5VAssistant_vst_rack_qx::setMultiPartParam(const void* image, int part) {
    return models() && isPart(part) &&
           writeImage(models()->multi()->part(static_cast<unsigned int>(part)), image);
}

int J5VAssistant_vst_rack_qx::getArpeggioParamBufferSize() {
    return models() ? imageSize(models()->arpeggio()) : 0;
}

bool J5VAssistant_vst_rack_qx::getArpeggioParam(void* buffer) {
    return models() && readImage(models()->arpeggio(), buffer);
}

bool J5VAssistant_vst_rack_qx::setArpeggioParam(const void* image) {
    return models() && writeImage(models()->arpeggio(), image);
}

int J5VAssistant_vst_rack_qx::getArpeggioPartParamBufferSize() {
    return models() ? imageSize(models()->arpeggio()->part(0)) : 0;
}

bool J5VAssistant_vst_rack_qx::getArpeggioPartParam(void* buffer, int part) {
    return models() && isPart(part) &&
           readImage(models()->arpeggio()->part(static_cast<unsigned int>(part)), buffer);
}

bool J5VAssistant_vst_rack_qx::setArpeggioPartParam(const void* image, int part) {
    return models() && isPart(part) &&
           writeImage(models()->arpeggio()->part(static_cast<unsigned int>(part)), image);
}

int J5VAssistant_vst_rack_qx::getArpeggioPartFlagBufferSize() {
    return models() ? imageSize(models()->arpeggio()->partFlag(0)) : 0;
}

bool J5VAssistant_vst_rack_qx::getArpeggioPartFlag(void* buffer, int part) {
    return models() && isPart(part) &&
           readImage(models()->arpeggio()->partFlag(static_cast<unsigned int>(part)), buffer);
}

bool J5VAssistant_vst_rack_qx::setArpeggioPartFlag(const void* image, int part) {
    return models() && isPart(part) &&
           writeImage(models()->arpeggio()->partFlag(static_cast<unsigned int>(part)), image);
}

int J5VAssistant_vst_rack_qx::getVoiceParamBufferSize() {
    return models() ? imageSize(models()->voice(0)) : 0;
}

bool J5VAssistant_vst_rack_qx::getVoiceParam(void* buffer, int part) {
    return models() && isPart(part) &&
           readImage(models()->voice(static_cast<unsigned int>(part)), buffer);
}

bool J5VAssistant_vst_rack_qx::setVoiceParam(const void* image, int part) {
    if (!models() || !isPart(part) || !image)
        return false;
    CMA_vst_rack_qx::VoiceParameterModel* voice = models()->voice(static_cast<unsigned int>(part));
    // The element rules (ascending break points, the EQ range) would judge each value against
    // the old ones while the image is half written.
    auto correction = [voice](bool on) {
        for (unsigned int e = 0; e < voice->getElementSum(); ++e)
            voice->element(e)->param8.changeCorrectType(on);
    };
    correction(false);
    VoiceImageWriter(*voice, image).write();
    correction(true);
    return true;
}
