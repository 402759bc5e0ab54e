#pragma once

#include "cma/send/UpdaterToSendBulkMeassage.h"
#include "cma/send/voice/VoiceElementConvertUpdater.h"

namespace CMA_vst_rack_qx {

// The 8-bit block of an element or drum key (136 parameters). Beyond the framework:
// - an element switch (index 0) of a normal voice's element 1 to 8 is sent as off while another
//   element is soloed on the part, or while the element is muted (the model keeps its value);
// - the six controller-set switches (22 to 27) and the three LFO-set switches (28 to 30) each
//   travel as their whole group's bit field, read from the block after the change; in a
//   tone-generator bulk only the group's last switch adds the field, so a block offered index
//   by index adds it once.
class VoiceElementParam8ConvertUpdater
    : public VoiceElementConvertUpdater<UpdaterToSendBulkMeassage<unsigned char, 136>,
                                        unsigned char> {
public:
    using VoiceElementConvertUpdater::VoiceElementConvertUpdater;

    static constexpr unsigned int ElementSwitchIndex = 0;
    static constexpr unsigned int FirstControlBoxSwIndex = 22;
    static constexpr unsigned int LastControlBoxSwIndex = 27;
    static constexpr unsigned int FirstLfoBoxSwIndex = 28;
    static constexpr unsigned int LastLfoBoxSwIndex = 30;

protected:
    void execUpdate(Part* part, const unsigned char& value, unsigned int index) override;

    // The element switch as the instrument is to see it (solo and mute applied).
    unsigned char elementSwitchValue(Part* part, unsigned char value);
    // The bit field of the controller-set switches of the block part (bit k for index 22 + k).
    unsigned char getDataExceptionalControlBoxSw(Part* part);
    // The bit field of the LFO-set switches (bit k for index 28 + k).
    unsigned char getDataExceptionalLfoBoxSw(Part* part);

private:
    unsigned char bitField(Part* part, unsigned int first, unsigned int last);

    // Used while a bit field is built: the field so far and the element block it is read from.
    unsigned char scratch = 0;
    Part* elementNode = nullptr;
};

} // namespace CMA_vst_rack_qx
