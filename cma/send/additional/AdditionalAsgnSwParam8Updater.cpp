/*
 * Packs a part's number and the stored state of both its switches into one byte and sends that, so
 * a change of either switch repeats the state of the other; the value handed in is not read.
 */
#include "cma/send/additional/AdditionalAsgnSwParam8Updater.h"

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"

namespace CMA_vst_rack_qx {

void AdditionalAsgnSwParam8Updater::execUpdate(Part* block, const unsigned char&,
                                               unsigned int index) {
    if (index != ADD::AsgnSw_Switch1 && index != ADD::AsgnSw_Switch2) {
        return;
    }
    // Part in bits 0-3, the switches in bits 4 and 5, as the specification interface expects them.
    unsigned char value = static_cast<unsigned char>(parentNodeIndex(block) & 0x0F);
    if (storedValue(block, ADD::AsgnSw_Switch1) == 1) {
        value |= 0x10;
    }
    if (storedValue(block, ADD::AsgnSw_Switch2) == 1) {
        value |= 0x20;
    }
    if (inBulk()) {
        return;
    }
    // For part 3 with both switches on, value is 0x03 | 0x10 | 0x20 = 0x33, which convertValue
    // widens to 0x183, giving data bytes 3 and 3.
    sendMessageToNormal(block, value, index);
}

} // namespace CMA_vst_rack_qx
