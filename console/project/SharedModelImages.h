#pragma once

#include <vector>

namespace CMA_vst_rack_qx {
class Assistant;
}

// The images of the model parts both modes share (system, micro tunings, master, audio inputs,
// assignable switches, effect bypass, the additional multi), taken from the live model and
// written back as they were taken. A mode change resets some of them (its controller reset
// turns the assignable switches off, leaving multi mode clears the mutes); a document loaded
// into the other mode keeps its own values through the change to its mode.
class SharedModelImages {
public:
    void take(CMA_vst_rack_qx::Assistant* models);
    void putBack(CMA_vst_rack_qx::Assistant* models) const;

private:
    std::vector<std::vector<unsigned char>> images;
};
