#pragma once

#include "cma/send/NameSysExSpecInterface.h"
#include "cma/send/voice/VoiceTypeSpecInterface.h"

namespace CMA_vst_rack_qx {

// A voice's name: one character per message at the normal or drum address of its position, by
// the changed voice's type, in the voice and multi states; one data byte each.
template <unsigned int N, const unsigned char* const (&NormalTable)[N],
          const unsigned char* const (&DrumTable)[N]>
class CommonNameSysExSpecIFaceTableForVoiceMode
    : public VoiceTypeSpecInterface<unsigned char, N, NormalTable, DrumTable> {
public:
    void setValue(unsigned int, unsigned int, SysExMessageBuffer* message,
                  unsigned int value) override {
        setNameCharacter(message, value);
    }
};

} // namespace CMA_vst_rack_qx
