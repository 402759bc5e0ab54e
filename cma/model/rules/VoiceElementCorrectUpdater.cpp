#include "cma/model/rules/VoiceElementCorrectUpdater.h"

#include "cma/model/voice/VoiceBlockLocation.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

#include <iterator>

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int EqTypeIndex = 118;
// "EQ Q", "EQ Low Frequency", "EQ Low Gain", "EQ High Frequency", "EQ High Gain".
constexpr unsigned int FirstEqSettingIndex = 119;
constexpr unsigned int EqSettingSum = 5;

// The settings each EQ type starts from: "2 Band", "P.EQ", then every other type.
constexpr unsigned char eqTypeSettings[][EqSettingSum] = {
    {0, 54, 64, 231, 64},
    {0, 157, 64, 0, 0},
    {0, 0, 0, 0, 0},
};

} // namespace

VoiceElementCorrectUpdater::VoiceElementCorrectUpdater(VoiceParameterModelMap& voices) {
    for (unsigned int part = 0; part < voices.getPartSum(); ++part) {
        VoiceParameterModel* voice = voices.parts(part);
        for (unsigned int n = 0; n < voices.getElementSum(); ++n) {
            if (VoiceParameterModel::ElementNode* element = voice->element(n))
                watch(element->param8);
        }
    }
}

void VoiceElementCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                      const unsigned char& value, unsigned int index) {
    if (index != EqTypeIndex)
        return;
    VoiceParameterModel::ElementNode* element = elementNodeOf(block);
    if (element == nullptr)
        return;
    const unsigned int row =
        value < std::size(eqTypeSettings) - 1 ? value : std::size(eqTypeSettings) - 1;
    for (unsigned int i = 0; i < EqSettingSum; ++i)
        element->param8.set(eqTypeSettings[row][i], FirstEqSettingIndex + i, true);
}

} // namespace CMA_vst_rack_qx
