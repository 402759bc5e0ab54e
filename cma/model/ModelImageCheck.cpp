#include "cma/model/ModelImageCheck.h"

#include "cma/model/ModelParameters.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelLeafBase.h"
#include "syssrv/modelsrv/ModelPart.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <cstring>
#include <vector>

namespace CMA_vst_rack_qx {

namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

// Every parameter of the block as its spec's correction would leave it: taken, and unchanged. A
// parameter the block's current type does not have (no values, or a range that ends below its
// start) holds whatever it was left with: it is neither shown nor sent.
template <typename T> bool blockKept(ModelSrv_vst_rack_qx::ModelParameters<T>& block) {
    const void* memory = block.image();
    if (memory == nullptr)
        return true;
    auto* spec = block.getSpec();
    const auto* values = static_cast<const unsigned char*>(memory);
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        T stored;
        std::memcpy(&stored, values + i * sizeof(T), sizeof(T));
        T corrected = stored;
        if (spec->correct(block, i, corrected) && corrected == stored)
            continue;
        if (spec->sum(i) != 0 && spec->minimum(i) <= spec->maximum(i))
            return false;
    }
    return true;
}

// A one-value leaf with limits holds a value between them; one without limits holds anything.
template <typename T> bool limitKept(ModelSrv_vst_rack_qx::ModelLeafBase<T>& leaf) {
    T low{}, high{};
    if (leaf.image() == nullptr || leaf.minimum(low) != 1 || leaf.maximum(high) != 1)
        return true;
    T stored;
    std::memcpy(&stored, leaf.image(), sizeof(T));
    return stored >= low && stored <= high;
}

// A text goes to the instrument as it is and is shown as it is, so each of its characters up to
// its end (its first NUL) is a printable seven-bit byte: no control character. ended: the end
// lies inside the field, as a text leaf holds one (one character less than its field); a text
// that fills its field is shown whole but sent, copied and edited one character short.
bool textKept(ModelPart& text, bool ended) {
    const auto* bytes = static_cast<const unsigned char*>(text.image());
    const unsigned int size = text.getMemorySize(ModelPartIndex_All);
    unsigned int i = 0;
    for (; bytes != nullptr && i < size && bytes[i] != 0; ++i)
        if (bytes[i] < kFirstPrintable || bytes[i] > kLastPrintable)
            return false;
    return !ended || bytes == nullptr || i < size;
}

bool isText(ModelPart& part) {
    return dynamic_cast<ModelSrv_vst_rack_qx::ModelUpdateManager<ModelPart, char*>*>(&part) !=
           nullptr;
}

template <typename T> bool valueKept(ModelPart& leaf, bool& known) {
    if (auto* block = dynamic_cast<ModelSrv_vst_rack_qx::ModelParameters<T>*>(&leaf)) {
        known = true;
        return blockKept(*block);
    }
    if (auto* limited = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeafBase<T>*>(&leaf)) {
        known = true;
        return limitKept(*limited);
    }
    return true;
}

bool partKept(ModelPart& part) {
    if (part.getClass() == ModelSrv_vst_rack_qx::ModelClass_Part) {
        bool known = false;
        const bool kept = valueKept<unsigned char>(part, known) &&
                          valueKept<unsigned short>(part, known) &&
                          valueKept<unsigned int>(part, known);
        if (known)
            return kept;
        if (isText(part))
            return textKept(part, false);
        return true;
    }
    std::vector<unsigned int> ids;
    part.getChildIds(ids);
    for (unsigned int id : ids) {
        ModelPart* child = part.getChildPart(id);
        if (child != nullptr && !partKept(*child))
            return false;
    }
    return true;
}

bool textsKept(ModelPart& part) {
    if (part.getClass() == ModelSrv_vst_rack_qx::ModelClass_Part)
        return !isText(part) || textKept(part, true);
    std::vector<unsigned int> ids;
    part.getChildIds(ids);
    for (unsigned int id : ids) {
        ModelPart* child = part.getChildPart(id);
        if (child != nullptr && !textsKept(*child))
            return false;
    }
    return true;
}

} // namespace

bool holdsPrintableTexts(ModelPart& part) {
    return textsKept(part);
}

bool takeImage(ModelPart& scratch, const unsigned char* image, unsigned int size) {
    const unsigned int own = scratch.getMemorySize(ModelPartIndex_All);
    void* memory = scratch.getMemory(ModelPartIndex_All);
    if (image == nullptr || size < own || memory == nullptr)
        return false;
    std::memcpy(memory, image, own);
    return true;
}

bool holdsKeptValues(ModelPart& part) {
    return partKept(part);
}

bool holdsKeptValues(ModelPart& scratch, const unsigned char* image, unsigned int size) {
    return takeImage(scratch, image, size) && partKept(scratch);
}

} // namespace CMA_vst_rack_qx
