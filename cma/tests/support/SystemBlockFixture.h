#pragma once

#include "cma/model/ModelParams.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/ParamBlockFixture.h"

namespace cma_test {

// A system 8-bit block that holds the device-number setting at its index 43, and a voice block
// (bank select MSB, LSB, program number) of one part.
struct SystemRows {
    CMA_vst_rack_qx::ParamSpecEntry<unsigned char> rows[44];
};
constexpr SystemRows makeSystemRows() {
    SystemRows r{};
    for (auto& row : r.rows)
        row = {"Reserved", 128, 127, 0, 0, 0, nullptr};
    r.rows[43] = {"Device Number", 18, 17, 0, 0, 16, CMA_vst_rack_qx::DeviceNumberStrings};
    return r;
}
inline constexpr SystemRows kSystemRows = makeSystemRows();
inline constexpr CMA_vst_rack_qx::ParamSpecEntry<unsigned char> kVoiceRows[] = {
    {"Bank Select MSB", 128, 127, 0, 0, 63, nullptr},
    {"Bank Select LSB", 128, 127, 0, 0, 0, nullptr},
    {"Program Number", 128, 127, 0, 0, 0, nullptr},
};

class SystemRoot : public LocalRoot {
public:
    explicit SystemRoot(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        system.initilalize(this, 0, system.getElementSum() - 1);
        voice.initilalize(this, 0, voice.getElementSum() - 1);
    }

    CMA_vst_rack_qx::ParamSpecInterface<unsigned char> systemSpec{kSystemRows.rows};
    CMA_vst_rack_qx::ModelParams<unsigned char> system{this, "param8", &systemSpec};
    CMA_vst_rack_qx::ParamSpecInterface<unsigned char> voiceSpec{kVoiceRows};
    CMA_vst_rack_qx::ModelParams<unsigned char> voice{this, "voice", &voiceSpec};
};

} // namespace cma_test
