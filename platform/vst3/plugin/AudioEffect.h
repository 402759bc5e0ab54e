#pragma once

#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/plugin/Component.h"

namespace Steinberg::Vst {

// A component that also processes audio. It takes any speaker arrangement for as many buses as
// it declared, processes 32-bit samples only, reports no latency and no tail, and by default
// processes silence: every output channel is zeroed and flagged silent, since hosts process in
// place and never clear.
class AudioEffect : public FObjectExtends<Component, IAudioProcessor> {
public:
    tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                               SpeakerArrangement* outputs, int32 numOuts) override;
    tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) override;
    tresult canProcessSampleSize(int32 symbolicSampleSize) override;
    uint32 getLatencySamples() override { return 0; }
    // kResultFalse for a sample size it cannot process; the set-up is kept otherwise.
    tresult setupProcessing(ProcessSetup& setup) override;
    tresult setProcessing(TBool state) override;
    tresult process(ProcessData& data) override;
    uint32 getTailSamples() override { return 0; }

    const ProcessSetup& processSetup() const { return processSetup_; }

    // Zeroes every channel of every output bus the block names, and flags them silent.
    static void silenceOutputs(ProcessData& data);

private:
    ProcessSetup processSetup_{kRealtime, kSample32, 1024, 44100.0};
};

} // namespace Steinberg::Vst
