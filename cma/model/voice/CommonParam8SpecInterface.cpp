/*
 * Answers ranges, counts and steps for the common block by sorting each index into one of a few
 * cases: sub-categories, controller sources, gapped destinations and the LFO tempo speed. An index
 * outside these cases goes to ListBase unchanged. The voice type and the stored main category are
 * read at the time of the call, so the same index can give another answer after either has
 * changed.
 */
#include "cma/model/voice/CommonParam8SpecInterface.h"

#include "cma/model/voice/VoiceParamSpecTables.h"
#include "cma/model/voice/VoiceValueTables.h"

#include "cma/model/ModelParameters.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int kCategory1Sub = 1;
constexpr unsigned int kCategory2Sub = 3;
constexpr unsigned int kLfoTempoSpeed = 60;
constexpr unsigned int kVoiceTypeNormal = 0;

// Six controller sets of three rows (source, destination, depth) start at 39. So 39, 42, 45, 48,
// 51 and 54 are sources, while 43 gives (43 - 39) % 3 = 1 and is not.
bool isControllerSource(unsigned int index) {
    return index >= 39 && index <= 54 && (index - 39) % 3 == 0;
}
bool isControllerDestination(unsigned int index) {
    return index >= 40 && index <= 55 && (index - 40) % 3 == 0;
}
bool isLfoDestination(unsigned int index) {
    return index == 68 || index == 70 || index == 72;
}

const ParamSpecValueList<unsigned char> kControllerSources{commonControllerSetSourceValueTable};

} // namespace

// The table holds plain pointers without lengths, so 93 must match the arrays of both voice types.
CommonParam8SpecInterface::CommonParam8SpecInterface() : ListBase(voiceCommonParam8SpecTable, 93) {}

void CommonParam8SpecInterface::init(Block* block) {
    block_ = block;
}

const ParamSpecValueList<unsigned char>* CommonParam8SpecInterface::valueList(unsigned int index) {
    return isControllerSource(index) ? &kControllerSources : nullptr;
}

const CommonParam8SpecInterface::GappedList*
CommonParam8SpecInterface::gappedList(unsigned int index) {
    // The gap bounds are inclusive: 33 to 64 are 32 unused values, and so are 32 to 63 for the
    // LFO. The lists are built on the first call and shared by all instances.
    static const GappedList normalDestinations{
        ParamSpecValueList<unsigned char>{normalCommonControllerSetDestinationValueTable}, 33, 64};
    static const GappedList drumDestinations{
        ParamSpecValueList<unsigned char>{drumCommonControllerSetDestinationValueTable}, 33, 64};
    static const GappedList lfoDestinations{
        ParamSpecValueList<unsigned char>{normalCommonLfoBoxDestinationValueTable}, 32, 63};
    const bool normal = getTypeIndx() == kVoiceTypeNormal;
    if (isControllerDestination(index))
        return normal ? &normalDestinations : &drumDestinations;
    // A drum voice has no LFO destinations: its rows are empty and follow the general rules.
    if (isLfoDestination(index) && normal)
        return &lfoDestinations;
    return nullptr;
}

unsigned char CommonParam8SpecInterface::subCategoryMaximum(unsigned int index) {
    unsigned char main = 0;
    // index - 1 is the row of the main category: 1 reads row 0 and 3 reads row 2. Before init,
    // when get does not answer 1, or for a category past the table, the row's own maximum applies.
    if (block_ == nullptr || block_->get(main, index - 1, false) != 1 ||
        main >= sizeofVceCateSubMaxValueTable)
        return ListBase::maximum(index);
    return vceCateSubMaxValueTable[main];
}

unsigned int CommonParam8SpecInterface::sum(unsigned int index) {
    if (index == kCategory1Sub || index == kCategory2Sub)
        return subCategoryMaximum(index) + 1u;
    if (const GappedList* list = gappedList(index))
        return list->values.count;
    if (index == kLfoTempoSpeed) {
        // The row counts the unused values below its minimum too.
        const unsigned int rowSum = ListBase::sum(index);
        const unsigned int minimum = this->minimum(index);
        // For a normal voice 25 - 5 = 20, the values 5 to 24. The comparison keeps the unsigned
        // difference from wrapping below zero.
        return rowSum > minimum ? rowSum - minimum : 0;
    }
    return ListBase::sum(index);
}

unsigned char CommonParam8SpecInterface::maximum(unsigned int index) {
    if (index == kCategory1Sub || index == kCategory2Sub)
        return subCategoryMaximum(index);
    return ListBase::maximum(index);
}

unsigned char CommonParam8SpecInterface::valueFromIndex(unsigned int index,
                                                        unsigned int valueIndex) {
    const GappedList* list = gappedList(index);
    if (list == nullptr)
        return ListBase::valueFromIndex(index, valueIndex);
    const unsigned int count = list->values.count;
    // A position past the end gives the last listed value.
    return list->values.values[valueIndex < count ? valueIndex : count - 1];
}

unsigned int CommonParam8SpecInterface::indexFromValue(unsigned int index,
                                                       const unsigned char& value) {
    const GappedList* list = gappedList(index);
    if (list == nullptr)
        return ListBase::indexFromValue(index, value);
    // With a gap of 33 to 64 this is 32, so value 65 has position 33 and 101 has position 69,
    // while 0 to 32 are their own positions.
    const unsigned int gap = list->gapLast - list->gapFirst + 1u;
    return value <= list->gapLast ? value : value - gap;
}

void CommonParam8SpecInterface::increase(Block& block, unsigned int index, unsigned char& value) {
    const GappedList* list = gappedList(index);
    if (list == nullptr || !(value < maximum(index))) {
        ListBase::increase(block, index, value);
        return;
    }
    // Stepping by position jumps the gap: 32 moves on to the entry at position 33, which is 65.
    const unsigned int position = indexFromValue(index, value);
    if (position + 1 < list->values.count)
        value = list->values.values[position + 1];
}

void CommonParam8SpecInterface::decrease(Block& block, unsigned int index, unsigned char& value) {
    const GappedList* list = gappedList(index);
    if (list == nullptr || !(value > minimum(index))) {
        ListBase::decrease(block, index, value);
        return;
    }
    const unsigned int position = indexFromValue(index, value);
    if (position > 0 && position <= list->values.count)
        value = list->values.values[position - 1];
}

bool CommonParam8SpecInterface::correct(Block& block, unsigned int index, unsigned char& value) {
    const GappedList* list = gappedList(index);
    // Tested before the base class, because a gap value lies between the row's minimum and maximum
    // and a range check alone would let it pass. The value is left as it was.
    if (list != nullptr && value >= list->gapFirst && value <= list->gapLast)
        return false;
    return ListBase::correct(block, index, value);
}

} // namespace CMA_vst_rack_qx
