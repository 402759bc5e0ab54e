/*
 * Stores arrangements and the processing set-up for an audio component, and answers each block
 * with silence. The arrangements live in the audio bus lists inherited from Component, so the
 * buses must have been added before a host can set them. A subclass that makes sound overrides
 * process and can still call silenceOutputs for blocks it has nothing to play in.
 */
#include "platform/vst3/plugin/AudioEffect.h"

#include <cstring>

namespace Steinberg::Vst {

tresult AudioEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                        SpeakerArrangement* outputs, int32 numOuts) {
    auto* ins = busList(kAudio, kInput);
    auto* outs = busList(kAudio, kOutput);
    // A null array is accepted when its count is 0, as for an instrument without inputs.
    if (numIns < 0 || numOuts < 0 || (numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
        return kInvalidArgument;
    // Both counts are checked before anything is written, so a refusal leaves all buses as they
    // were.
    if (numIns != static_cast<int32>(ins->size()) || numOuts != static_cast<int32>(outs->size()))
        return kResultFalse;
    for (int32 i = 0; i < numIns; ++i)
        (*ins)[static_cast<std::size_t>(i)].arrangement = inputs[i];
    for (int32 i = 0; i < numOuts; ++i)
        (*outs)[static_cast<std::size_t>(i)].arrangement = outputs[i];
    return kResultTrue;
}

tresult AudioEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) {
    const auto* list = busList(kAudio, dir);
    if (!list || index < 0 || index >= static_cast<int32>(list->size()))
        return kInvalidArgument;
    arr = (*list)[static_cast<std::size_t>(index)].arrangement;
    return kResultTrue;
}

tresult AudioEffect::canProcessSampleSize(int32 symbolicSampleSize) {
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult AudioEffect::setupProcessing(ProcessSetup& setup) {
    // Asked through the virtual method, so a subclass that accepts another sample size there has
    // it accepted here too.
    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue)
        return kResultFalse;
    processSetup_ = setup;
    return kResultOk;
}

tresult AudioEffect::setProcessing(TBool) {
    return kResultOk;
}

tresult AudioEffect::process(ProcessData& data) {
    silenceOutputs(data);
    return kResultOk;
}

// Null channel pointers are skipped. A block of 0 samples clears no memory but still sets the
// flags.
void AudioEffect::silenceOutputs(ProcessData& data) {
    if (!data.outputs || data.numOutputs <= 0)
        return;
    const std::size_t sampleBytes =
        data.symbolicSampleSize == kSample64 ? sizeof(Sample64) : sizeof(Sample32);
    const std::size_t frames = data.numSamples > 0 ? static_cast<std::size_t>(data.numSamples) : 0;
    for (int32 b = 0; b < data.numOutputs; ++b) {
        AudioBusBuffers& bus = data.outputs[b];
        // Both members of the union are arrays of channel pointers of the same width.
        void** channels = reinterpret_cast<void**>(bus.channelBuffers32);
        for (int32 c = 0; channels && c < bus.numChannels; ++c)
            if (channels[c])
                std::memset(channels[c], 0, frames * sampleBytes);
        // One bit per channel: 2 channels give (1 << 2) - 1 = 3. From 64 channels on all bits are
        // set directly, because shifting a 64-bit value by 64 is undefined.
        bus.silenceFlags = bus.numChannels >= 64 ? ~uint64{0}
                           : bus.numChannels > 0 ? (uint64{1} << bus.numChannels) - 1
                                                 : 0;
    }
}

} // namespace Steinberg::Vst
