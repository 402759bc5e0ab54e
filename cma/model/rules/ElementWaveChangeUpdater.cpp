#include "cma/model/rules/ElementWaveChangeUpdater.h"

#include "cma/jobs/system/WaveformReflect.h"
#include "cma/model/voice/VoiceBlockLocation.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

#include <type_traits>

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int WaveSelectIndex = 1;
constexpr unsigned int WaveNumberIndex = 0;
} // namespace

template <typename T>
ElementWaveChangeUpdater<T>::ElementWaveChangeUpdater(VoiceParameterModelMap& voices,
                                                      JobReceiver& receiver)
    : reflect_(dynamic_cast<WaveformReflect*>(&receiver)) {
    for (unsigned int part = 0; part < voices.getPartSum(); ++part) {
        VoiceParameterModel* voice = voices.parts(part);
        for (unsigned int n = 0; n < voices.getElementSum(); ++n) {
            VoiceParameterModel::ElementNode* element = voice->element(n);
            if (element == nullptr)
                continue;
            if constexpr (std::is_same_v<T, unsigned char>)
                this->watch(element->param8);
            else
                this->watch(element->param16);
        }
    }
}

template <typename T>
unsigned int ElementWaveChangeUpdater<T>::partNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return voicePartOf(block);
}

template <typename T>
unsigned int ElementWaveChangeUpdater<T>::elementNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return parentNodeIndex(block);
}

template <typename T>
void ElementWaveChangeUpdater<T>::exec(ModelSrv_vst_rack_qx::ModelPart* block, const T& value,
                                       unsigned int index) {
    constexpr bool select = std::is_same_v<T, unsigned char>;
    if (index != (select ? WaveSelectIndex : WaveNumberIndex) || reflect_ == nullptr)
        return;
    VoiceParameterModel::ElementNode* element = elementNodeOf(block);
    if (element == nullptr)
        return;
    unsigned short waveNumber = 0;
    unsigned char waveSelect = 0;
    if constexpr (select) {
        waveSelect = value;
        element->param16.get(waveNumber, WaveNumberIndex, false);
    } else {
        waveNumber = value;
        element->param8.get(waveSelect, WaveSelectIndex, false);
    }
    reflect_->reflectWaveform(waveNumber, waveSelect, partNumber(block), elementNumber(block));
}

template class ElementWaveChangeUpdater<unsigned char>;
template class ElementWaveChangeUpdater<unsigned short>;

} // namespace CMA_vst_rack_qx
