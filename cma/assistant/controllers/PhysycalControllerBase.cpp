/*
 * Gives both ways of playing a control change a default answer of "no handler", so that a derived
 * class overrides only the one it supports.
 */
#include "cma/assistant/controllers/PhysycalControllerBase.h"

#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

unsigned int PhysycalControllerBase::sendTgMidi(unsigned char, unsigned int, unsigned char,
                                                unsigned int) {
    return ReceiveResult_NoHandler;
}

unsigned int PhysycalControllerBase::paramChange(unsigned char, unsigned int, unsigned char,
                                                 unsigned int) {
    return ReceiveResult_NoHandler;
}

} // namespace CMA_vst_rack_qx
