/*
 * Spreads one received bit field over three effect switch elements and resends the reverb element
 * on request. Reverb and chorus are set between setup and returns of the assistant's shared origin
 * tool, insertion after it, so the order of the calls decides which origin a change carries.
 */
#include "cma/receive/operations/ReceiveGeneralOperateFxBypassSw.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr std::uint8_t InsertionBit = 0x01;
constexpr std::uint8_t ReverbBit = 0x04;
constexpr std::uint8_t ChorusBit = 0x08;

unsigned char bitOf(std::uint8_t field, std::uint8_t bit) {
    // Reduces the masked bit to 0 or 1: chorus in field 0x08 masks to 8 but is stored as 1.
    return (field & bit) != 0 ? 1 : 0;
}

} // namespace

int ReceiveGeneralOperateFxBypassSw::parameterChange(Assistant* assistant,
                                                     const std::uint8_t* /*address*/,
                                                     const std::uint8_t* data) {
    if (!hasDataBytes(data, 1)) {
        return ReceiveResult_RefusedContent;
    }
    ModelParams<unsigned char>* switches = additionalEffectSwitchBlock(assistant);
    GroupIdManagementTool* origins = assistant->getGroupIdTool();
    // The instrument already knows these two: their updaters must not send them back.
    origins->setup(GroupId_FromInstrument);
    // Field 0x05 stores reverb 1, chorus 0 and insertion 1; clear bits are written too, so a
    // message replaces all three.
    setElement(switches, bitOf(data[0], ReverbBit), ADD::EfBypass_Reverb, true);
    setElement(switches, bitOf(data[0], ChorusBit), ADD::EfBypass_Chorus, true);
    origins->returns();
    setElement(switches, bitOf(data[0], InsertionBit), ADD::EfBypass_Insertion, true);
    return ReceiveResult_Handled;
}

int ReceiveGeneralOperateFxBypassSw::request(Assistant* assistant,
                                             const std::uint8_t* /*address*/) {
    resendElement(additionalEffectSwitchBlock(assistant), ADD::EfBypass_Reverb);
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
