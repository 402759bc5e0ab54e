/*
 * Fixes the memory layout and the virtual slots through which a host drives audio processing. The
 * host announces sample size, largest block and rate in setupProcessing; each process call then
 * receives a ProcessData that points at bus buffers, parameter changes and events. Host and
 * plug-in are separate binaries that agree on nothing but offsets and slot order, so the
 * assertions stop a build whose layout differs.
 */
#pragma once

#include "platform/vst3/abi/IEvents.h"
#include "platform/vst3/abi/IParameterChanges.h"

#include <cstddef>

namespace Steinberg::Vst {

struct ProcessSetup {
    int32 processMode;
    int32 symbolicSampleSize;
    int32 maxSamplesPerBlock;
    SampleRate sampleRate;
};

struct AudioBusBuffers {
    int32 numChannels;
    // One bit per channel that holds only silence.
    uint64 silenceFlags;
    // Both pointers occupy the same slot; symbolicSampleSize of the ProcessData tells which one to
    // read. It leads to an array of numChannels channel pointers.
    union {
        Sample32** channelBuffers32;
        Sample64** channelBuffers64;
    };
};

// Transport information; passed through by pointer only.
struct ProcessContext;

struct ProcessData {
    int32 processMode;
    int32 symbolicSampleSize;
    // May be 0 when a host only delivers parameter changes, so the buffers must not be assumed to
    // hold samples.
    int32 numSamples;
    int32 numInputs;
    int32 numOutputs;
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};

static_assert(sizeof(ProcessSetup) == 24 && alignof(ProcessSetup) == 8);
// Three int32 end at 12; the double needs alignment 8, so sampleRate starts at 16.
static_assert(offsetof(ProcessSetup, processMode) == 0 &&
              offsetof(ProcessSetup, symbolicSampleSize) == 4 &&
              offsetof(ProcessSetup, maxSamplesPerBlock) == 8 &&
              offsetof(ProcessSetup, sampleRate) == 16);
static_assert(sizeof(AudioBusBuffers) == 24 && alignof(AudioBusBuffers) == 8);
static_assert(offsetof(AudioBusBuffers, numChannels) == 0 &&
              offsetof(AudioBusBuffers, silenceFlags) == 8 &&
              offsetof(AudioBusBuffers, channelBuffers32) == 16 &&
              offsetof(AudioBusBuffers, channelBuffers64) == 16);
static_assert(sizeof(ProcessData) == 80 && alignof(ProcessData) == 8);
// Five int32 end at 20, four bytes of padding bring the first pointer to 24, and seven 8-byte
// pointers end at 80. A 32-bit build fails here.
static_assert(offsetof(ProcessData, processMode) == 0 &&
              offsetof(ProcessData, symbolicSampleSize) == 4 &&
              offsetof(ProcessData, numSamples) == 8 && offsetof(ProcessData, numInputs) == 12 &&
              offsetof(ProcessData, numOutputs) == 16 && offsetof(ProcessData, inputs) == 24 &&
              offsetof(ProcessData, outputs) == 32 &&
              offsetof(ProcessData, inputParameterChanges) == 40 &&
              offsetof(ProcessData, outputParameterChanges) == 48 &&
              offsetof(ProcessData, inputEvents) == 56 &&
              offsetof(ProcessData, outputEvents) == 64 &&
              offsetof(ProcessData, processContext) == 72);

// The processing side of the audio component. process runs on the host's audio thread, and so
// may setActive, activateBus and setBusArrangements.
class IAudioProcessor : public FUnknown {
public:
    // Slots follow declaration order after FUnknown's three, so this is the fourth. Inserting or
    // reordering methods would make the other side call the wrong one.
    virtual tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                       SpeakerArrangement* outputs, int32 numOuts) = 0;
    virtual tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) = 0;
    virtual tresult canProcessSampleSize(int32 symbolicSampleSize) = 0;
    virtual uint32 getLatencySamples() = 0;
    virtual tresult setupProcessing(ProcessSetup& setup) = 0;
    virtual tresult setProcessing(TBool state) = 0;
    virtual tresult process(ProcessData& data) = 0;
    virtual uint32 getTailSamples() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D};

protected:
    ~IAudioProcessor() = default;
};

} // namespace Steinberg::Vst
