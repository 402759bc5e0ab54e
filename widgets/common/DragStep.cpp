/*
 * Maps a value range to the step of one dragged pixel.
 */
#include "widgets/common/DragStep.h"

double dragStepPerPixel(int range) {
    if (range <= 8)
        return 0.125;
    if (range <= 16)
        return 0.25;
    if (range <= 32)
        return 0.5;
    return 1.0;
}

double dragStepPerPixel(int range, bool shift) {
    constexpr int kFastRange = 1000;
    // A range of 1000 takes 100 pixels to cross, or 1000 with Shift.
    return range >= kFastRange && !shift ? 10.0 : dragStepPerPixel(range);
}
