// The audio component made by the bundle's factory in the tests' own host, talked to only
// through the binary interface, as a DAW does before any controller has connected.
#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostEventList.h"
#include "platform/vst3/host/HostModule.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/tests/support/FactoryObjects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

using PluginClasses::kComponentClass;
using PluginClasses::kControllerClass;

// A component is loaded from the bundle and initialised, then asked for two more interfaces of the
// same object, its audio processor and its connection point. No test connects a controller, so
// what is checked is the behaviour without a bridge: fixed buses, no latency, silent output and no
// state to save. One test plays the other side of the connection itself by sending messages to the
// connection point, and uses getState to find out whether a bridge was accepted. Interface
// pointers have to be released while the module is still loaded, since their code lives in it.
class ComponentInHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
        ASSERT_TRUE(module) << error;
        // The scanner of one Linux host asks for IComponent, others for IAudioProcessor.
        component = plugin_test::create<IComponent>(module->factory(), kComponentClass);
        ASSERT_TRUE(component);
        ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
        processor = queryInterface<IAudioProcessor>(component.get());
        connection = queryInterface<IConnectionPoint>(component.get());
        ASSERT_TRUE(processor && connection);
    }
    void TearDown() override {
        // SetUp may have stopped before a component existed, and TearDown runs even then.
        if (component)
            component->terminate();
        processor.reset();
        connection.reset();
        component.reset();
    }

    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    // Declared ahead of the interface pointers so that it is destroyed after them, and after the
    // host so that the host outlives it.
    std::unique_ptr<HostModule> module;
    IPtr<IComponent> component;
    IPtr<IAudioProcessor> processor;
    IPtr<IConnectionPoint> connection;
};

TEST_F(ComponentInHostTest, BusesAndTheControllerClass) {
    ASSERT_EQ(component->getBusCount(kAudio, kOutput), 8);
    EXPECT_EQ(component->getBusCount(kAudio, kInput), 0);
    for (int32 i = 0; i < 8; ++i) {
        BusInfo bus{};
        ASSERT_EQ(component->getBusInfo(kAudio, kOutput, i, bus), kResultOk);
        // Names count from one while indices count from zero: bus 0 is "RACK QX 1" and bus 7 is
        // "RACK QX 8".
        EXPECT_EQ(fieldText(bus.name, 128), u"RACK QX " + utf8ToUtf16(std::to_string(i + 1)));
        EXPECT_EQ(bus.channelCount, 2);
        EXPECT_EQ(bus.busType, kMain);
        EXPECT_EQ(bus.flags, kDefaultActive);
        // Zero is not the stereo arrangement, so a call that succeeds without filling it in fails
        // the comparison.
        SpeakerArrangement arrangement = 0;
        ASSERT_EQ(processor->getBusArrangement(kOutput, i, arrangement), kResultOk);
        EXPECT_EQ(arrangement, SpeakerArr::kStereo);
    }
    const std::pair<BusDirection, const char16_t*> events[] = {{kInput, u"Midi In"},
                                                               {kOutput, u"Midi Out"}};
    for (const auto& [direction, name] : events) {
        ASSERT_EQ(component->getBusCount(kEvent, direction), 1);
        BusInfo bus{};
        ASSERT_EQ(component->getBusInfo(kEvent, direction, 0, bus), kResultOk);
        EXPECT_EQ(fieldText(bus.name, 128), name);
        EXPECT_EQ(bus.channelCount, 16);
    }
    TUID controller{};
    ASSERT_EQ(component->getControllerClassId(controller), kResultOk);
    EXPECT_TRUE(kControllerClass.matches(controller));
    EXPECT_EQ(processor->getLatencySamples(), 0u);
}

TEST_F(ComponentInHostTest, ProcessSilencesEveryOutputWithOrWithoutInput) {
    constexpr int32 kFrames = 64;
    // Sixteen channels make up the 8 stereo buses. The vector keeps its size from here on, because
    // the channel pointers and the buses refer into its storage.
    std::vector<std::array<float, kFrames>> samples(16);
    std::vector<float*> channels;
    for (auto& channel : samples) {
        // A value other than zero shows that process overwrites the buffers and does not merely
        // leave them alone.
        channel.fill(0.5f);
        channels.push_back(channel.data());
    }
    std::vector<AudioBusBuffers> outputs(8);
    for (int b = 0; b < 8; ++b) {
        outputs[b].numChannels = 2;
        outputs[b].silenceFlags = 0;
        // Bus b takes channels 2b and 2b + 1, so bus 3 gets 6 and 7. The pointer list must be
        // complete by now, as growing it could move the entries whose addresses are stored here.
        outputs[b].channelBuffers32 = &channels[static_cast<std::size_t>(b) * 2];
    }
    HostParameterChanges changes(4, 4);
    int32 index = 0;
    // The same variable receives the queue's index and then the point's; neither is needed
    // afterwards.
    changes.addParameterData(47012000, index)->addPoint(0, 0.75, index);
    HostEventList in(4), out(4);
    Event note{};
    note.type = Event::kNoteOnEvent;
    note.noteOn = {0, 60, 0, 0.5f, 0, -1};
    in.addEvent(note);

    ProcessSetup setup{kRealtime, kSample32, kFrames, 48000.0};
    // VST 3 wants the processing setup made while the component is inactive, so this comes before
    // setActive.
    ASSERT_EQ(processor->setupProcessing(setup), kResultOk);
    ASSERT_EQ(component->setActive(true), kResultOk);
    ProcessData data{};
    data.numSamples = kFrames;
    data.numOutputs = 8;
    data.outputs = outputs.data();
    data.inputParameterChanges = &changes;
    data.inputEvents = &in;
    data.outputEvents = &out;
    EXPECT_EQ(processor->process(data), kResultOk);
    // One bit for each channel: 3 is binary 11, both channels of the bus marked silent. The flags
    // started at 0, so process must have set them.
    for (const auto& bus : outputs)
        EXPECT_EQ(bus.silenceFlags, 3u);
    for (const auto& channel : samples)
        for (float s : channel)
            ASSERT_EQ(s, 0.0f);
    // The incoming note is not passed through to the host.
    EXPECT_EQ(out.getEventCount(), 0);
    component->setActive(false);
}

TEST_F(ComponentInHostTest, WithoutABridgeThereIsNoStateToKeep) {
    MemoryStream saved;
    EXPECT_EQ(component->getState(&saved), kResultFalse);
    EXPECT_TRUE(saved.bytes().empty());
    // Version 0, length 1 on a little-endian machine, and one byte of content. Loading it reports
    // success although no bridge is there to take it, while saving reports failure and writes
    // nothing.
    const unsigned char record[] = {0, 0, 0, 0, 1, 0, 0, 0, 42};
    MemoryStream restored(record, sizeof record);
    EXPECT_EQ(component->setState(&restored), kResultOk);
}

TEST_F(ComponentInHostTest, AConnectionMessageThatNamesNoConnectObjectIsIgnored) {
    // Bytes that came through the host: a pointer to something else in this process, a short
    // one, zeros, or no data at all. Any of them taken as the bridge would be called into.
    int elsewhere = 0;
    int* pointer = &elsewhere;
    // Copies the eight bytes of the address itself, not of the integer, which assumes 64-bit
    // pointers.
    const std::vector<unsigned char> pointerBytes(reinterpret_cast<unsigned char*>(&pointer),
                                                  reinterpret_cast<unsigned char*>(&pointer) + 8);
    const std::vector<std::vector<unsigned char>> payloads = {
        pointerBytes,
        {pointerBytes.begin(), pointerBytes.begin() + 4},
        std::vector<unsigned char>(8, 0),
        std::vector<unsigned char>(9, 0xAB)};
    for (const auto& payload : payloads) {
        void* obj = nullptr;
        TUID cid, iid;
        // The message interface's id serves as both class id and interface id when a host is asked
        // to create one.
        IMessage::iid.copyTo(cid);
        IMessage::iid.copyTo(iid);
        ASSERT_EQ(host->createInstance(cid, iid, &obj), kResultOk);
        // createInstance hands over a reference, and adopt takes it without adding another, so
        // each message is released at the end of its round.
        auto message = IPtr<IMessage>::adopt(static_cast<IMessage*>(obj));
        message->setMessageID("VST_CONNECT_MESSAGE_ID");
        message->getAttributes()->setBinary("VST_CONNECT_BINARY_ID", payload.data(),
                                            static_cast<uint32>(payload.size()));
        // An ignored message is still answered with success, so the result alone cannot show
        // whether the pointer was taken; the failing getState below does.
        EXPECT_EQ(connection->notify(message.get()), kResultOk);
        MemoryStream saved;
        EXPECT_EQ(component->getState(&saved), kResultFalse) << "a bridge was taken";
    }
    EXPECT_EQ(connection->notify(nullptr), kResultOk);
}

} // namespace
