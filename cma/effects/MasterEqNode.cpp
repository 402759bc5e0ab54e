/*
 * Corrects a written low frequency in place, then passes it on to the base correction; writing the
 * shape alone never triggers this rule here.
 */
#include "cma/effects/MasterEqNode.h"

namespace CMA_vst_rack_qx {

bool MasterEqNode::ExceptionalParam8::correctMemoryChild(void* value, unsigned int index) {
    auto& frequency = *static_cast<unsigned char*>(value);
    if (isCorrectType() && index == kLowFrequency && frequency < kLowestPeakFrequency &&
        valueOf(kLowShape) == kPeak)
        frequency = kLowestPeakFrequency;
    return ExceptionalParam8Base::correctMemoryChild(value, index);
}

} // namespace CMA_vst_rack_qx
