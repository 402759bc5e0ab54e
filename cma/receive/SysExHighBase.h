#pragma once

#include "cma/receive/SysExMidBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The first-level dispatcher of one address high byte: it routes by the mid byte, and only
// while its state test passes.
class SysExHighBase : public SysExMidBase {
public:
    // 25 when checkState answers anything but 1; 15 when address[1] has no child; otherwise the
    // child's answer.
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;

    // 1 when messages of this high byte are valid now; otherwise 25, or 26 when the addressed
    // part holds the other voice type.
    virtual int checkState(Assistant* assistant) = 0;

protected:
    // The voice-type test of the normal- and drum-voice dispatchers: 25 outside the voice and
    // multi states, 1 when the part that voice-block messages address holds a voice of type,
    // otherwise 26.
    static int checkVoiceType(Assistant* assistant, std::uint8_t type);
};

} // namespace CMA_vst_rack_qx
