#pragma once

namespace CMA_vst_rack_qx {

// One function a control change can drive: a physical controller of the instrument (turned into
// a tone-generator command) or an arpeggio function (turned into a model change). The assistant
// keeps one per function, by controller id, and offers every control change to them.
class PhysycalControllerBase {
public:
    virtual ~PhysycalControllerBase() = default;

    // The control change of this controller's number with value, from change origin groupId, for
    // part in state: a tone-generator command, or a model change. The base handles neither and
    // answers 15.
    virtual unsigned int sendTgMidi(unsigned char value, unsigned int groupId, unsigned char part,
                                    unsigned int state);
    virtual unsigned int paramChange(unsigned char value, unsigned int groupId, unsigned char part,
                                     unsigned int state);
    // The control number the controller answers to in state; 0 means none.
    virtual unsigned char controlNumber(unsigned int state) = 0;
};

} // namespace CMA_vst_rack_qx
