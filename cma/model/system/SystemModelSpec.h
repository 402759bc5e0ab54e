#pragma once

namespace CMA_vst_rack_qx {

// The sizes of a system parameter model. partSum is carried for the model set's record layout
// and is not read by the model.
struct SystemModelSpec {
    unsigned int partSum = 0;
    unsigned int audioInputPartSum = 0;
    unsigned int microTuningSum = 0;
    unsigned int quickSetupSum = 0;
};

} // namespace CMA_vst_rack_qx
