// The tests' host loads the layer's test module the way Linux hosts do (dlopen of the bundle's
// library, ModuleEntry, GetPluginFactory, ModuleExit) and talks to its objects only through
// the binary interface, so a wrong slot, id byte or structure offset shows here.
#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/abi/IMidiMapping.h"
#include "platform/vst3/abi/IUnitInfo.h"
#include "platform/vst3/abi/ModuleEntry.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostEventList.h"
#include "platform/vst3/host/HostModule.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "platform/vst3/host/PlugFrame.h"
#include "platform/vst3/host/RecordingComponentHandler.h"
#include "platform/vst3/host/SteppedRunLoop.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/module/LayerTestIds.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

const std::string kBundle = KRQX_VST3_TEST_BUNDLE;

// Returns an empty pointer when the factory refuses, so callers assert before use. The new object
// arrives with a reference for the caller, which adopt takes over, and the cast holds because I's
// own identifier was asked for.
template <class I> IPtr<I> create(IPluginFactory* factory, const FUID& cid) {
    void* obj = nullptr;
    if (factory->createInstance(cid.data(), I::iid.data(), &obj) != kResultOk)
        return {};
    return IPtr<I>::adopt(static_cast<I*>(obj));
}

// The code of every object made by the factory lies in the loaded library, so the objects must go
// before the module. Pointers local to a test body do, since the fixture is destroyed after it. A
// new fixture, and so a new load, serves each test.
class ModuleLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module = HostModule::load(kBundle, error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use factory
        // without checking it.
        ASSERT_TRUE(module) << error;
        factory = module->factory();
    }

    std::unique_ptr<HostModule> module;
    // Borrowed from the module and not released by the tests; it is valid only while module lives.
    IPluginFactory* factory = nullptr;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Layer Host"));
};

TEST_F(ModuleLoadTest, LibraryLiesInTheBundleLayoutAndExportsOnlyTheThreeEntries) {
    EXPECT_EQ(HostModule::libraryPath(kBundle),
              kBundle + "/Contents/x86_64-linux/Layer Test Module.so");
    // The bundle's name contains spaces, so the path is quoted for the shell.
    const std::string command = "nm -D --defined-only '" + HostModule::libraryPath(kBundle) + "'";
    FILE* nm = ::popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> symbols;
    char line[512];
    while (std::fgets(line, sizeof line, nm)) {
        std::string text(line);
        // Keeps what follows the last blank, without the line end. For "00 T ModuleExit" the blank
        // is at 4 and the last letter at 14, so 10 characters are taken from position 5.
        symbols.insert(
            text.substr(text.rfind(' ') + 1, text.find_last_not_of("\n") - text.rfind(' ')));
    }
    // pclose also gives the exit status of nm, so a failed run is told apart from a library with
    // the wrong symbols.
    ASSERT_EQ(::pclose(nm), 0);
    // The whole set is compared, so any further symbol the library lets out fails the test just as
    // a missing entry does.
    EXPECT_EQ(symbols, (std::set<std::string>{"GetPluginFactory", "ModuleEntry", "ModuleExit"}));
}

TEST_F(ModuleLoadTest, ClassInformationReadsBackInEveryForm) {
    PFactoryInfo info{};
    ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, LayerTest::kVendor);
    EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
    ASSERT_EQ(factory->countClasses(), 2);

    auto factory3 = queryInterface<IPluginFactory3>(factory);
    ASSERT_TRUE(factory3);
    struct Expected {
        FUID cid;
        const char* category;
        const char* name;
        uint32 flags;
        const char* subCategories;
    };
    // The order matters: the position in this table is the class index passed to the factory, with
    // the component at 0 and the controller at 1.
    const Expected expected[] = {
        {LayerTest::kComponentClass, "Audio Module Class", LayerTest::kComponentName,
         kSimpleModeSupported, "Instrument|Synth"},
        {LayerTest::kControllerClass, "Component Controller Class", LayerTest::kControllerName, 0,
         ""},
    };
    for (int32 i = 0; i < 2; ++i) {
        const Expected& e = expected[i];
        PClassInfo c{};
        ASSERT_EQ(factory->getClassInfo(i, &c), kResultOk);
        EXPECT_TRUE(e.cid.matches(c.cid));
        EXPECT_EQ(c.cardinality, PClassInfo::kManyInstances);
        EXPECT_STREQ(c.category, e.category);
        EXPECT_STREQ(c.name, e.name);

        PClassInfo2 c2{};
        ASSERT_EQ(factory3->getClassInfo2(i, &c2), kResultOk);
        EXPECT_TRUE(e.cid.matches(c2.cid));
        EXPECT_STREQ(c2.name, e.name);
        EXPECT_EQ(c2.classFlags, e.flags);
        EXPECT_STREQ(c2.subCategories, e.subCategories);
        // The class entry leaves its vendor empty; the name stands in the factory information
        // checked above, where a host can fall back on it.
        EXPECT_STREQ(c2.vendor, "");
        EXPECT_STREQ(c2.version, "1.0.0");
        EXPECT_STREQ(c2.sdkVersion, "VST 3.5.0");

        PClassInfoW cw{};
        ASSERT_EQ(factory3->getClassInfoUnicode(i, &cw), kResultOk);
        // The wide name is read with its field size as a limit, so a name that fills all 64 units
        // would not run on into the next field.
        EXPECT_EQ(utf16ToUtf8(fieldText(cw.name, 64)), e.name);
        EXPECT_EQ(cw.classFlags, e.flags);
        EXPECT_EQ(utf16ToUtf8(fieldText(cw.version, 64)), "1.0.0");
    }
    PClassInfo none{};
    // With two classes, index 2 is the first one past the end; both it and a negative index must
    // be refused.
    EXPECT_EQ(factory->getClassInfo(2, &none), kInvalidArgument);
    EXPECT_EQ(factory->getClassInfo(-1, &none), kInvalidArgument);
}

TEST_F(ModuleLoadTest, CreateInstanceHandsOutExactlyTheInterfaceAskedFor) {
    void* obj = reinterpret_cast<void*>(1);
    // A class the factory does not know and a known class without the wanted interface give the
    // same answer, and both clear the pointer. It is set to non-null again in between, or the
    // second check would pass on the first call's null.
    EXPECT_EQ(factory->createInstance(FUID(1, 2, 3, 4).data(), IComponent::iid.data(), &obj),
              kNoInterface);
    EXPECT_EQ(obj, nullptr);
    obj = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->createInstance(LayerTest::kComponentClass.data(),
                                      IEditController::iid.data(), &obj),
              kNoInterface);
    EXPECT_EQ(obj, nullptr);

    // The scanner asks for IComponent of a class whose creator makes its IAudioProcessor: the
    // answer must be the IComponent sub-object, whose slot 7 is getBusCount.
    auto component = create<IComponent>(factory, LayerTest::kComponentClass);
    ASSERT_TRUE(component);
    ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
    EXPECT_EQ(component->getBusCount(kAudio, kOutput), 2);
    EXPECT_EQ(component->getBusCount(kEvent, kInput), 1);
    EXPECT_EQ(component->terminate(), kResultOk);
}

TEST_F(ModuleLoadTest, EachObjectAnswersItsInterfacesWithOneIdentity) {
    struct Case {
        FUID cid;
        std::vector<FUID> answered;
        std::vector<FUID> refused;
    };
    // Component and controller are separate objects here, so each must refuse the other's main
    // interface. A host that got an answer could take them for one object.
    const Case cases[] = {
        {LayerTest::kComponentClass,
         {FUnknown::iid, IPluginBase::iid, IComponent::iid, IAudioProcessor::iid,
          IConnectionPoint::iid},
         {IEditController::iid, IEditController2::iid, IMidiMapping::iid, IUnitInfo::iid,
          IPlugView::iid}},
        {LayerTest::kControllerClass,
         {FUnknown::iid, IPluginBase::iid, IEditController::iid, IEditController2::iid,
          IConnectionPoint::iid, IMidiMapping::iid},
         {IComponent::iid, IAudioProcessor::iid, IUnitInfo::iid, IPluginFactory::iid}},
    };
    for (const Case& c : cases) {
        // Created as FUnknown, so object.get() is itself the identity pointer that the queries
        // below must lead back to.
        auto object = create<FUnknown>(factory, c.cid);
        ASSERT_TRUE(object);
        for (const FUID& iid : c.answered) {
            void* first = nullptr;
            void* second = nullptr;
            ASSERT_EQ(object->queryInterface(iid.data(), &first), kResultOk) << iid.toString();
            ASSERT_EQ(object->queryInterface(iid.data(), &second), kResultOk);
            EXPECT_EQ(first, second) << iid.toString();
            // Every interface leads back to the same FUnknown.
            void* identity = nullptr;
            // The address belongs to the interface asked for, which may be a different sub-object
            // each time. It can still be called as FUnknown, because every such interface begins
            // with the slots of FUnknown.
            auto* asInterface = static_cast<FUnknown*>(first);
            ASSERT_EQ(asInterface->queryInterface(FUnknown::iid.data(), &identity), kResultOk);
            EXPECT_EQ(identity, object.get()) << iid.toString();
            // Each successful query added a reference. The three taken in this round are given
            // back here, or the count check at the end would not find one.
            static_cast<FUnknown*>(identity)->release();
            asInterface->release();
            static_cast<FUnknown*>(second)->release();
        }
        for (const FUID& iid : c.refused) {
            void* obj = reinterpret_cast<void*>(1);
            EXPECT_EQ(object->queryInterface(iid.data(), &obj), kNoInterface) << iid.toString();
            EXPECT_EQ(obj, nullptr);
        }
        // A reference count back at one: only ours is left.
        object->addRef();
        // From a single reference, addRef makes 2 and release answers 1. One reference leaked by
        // the queries above would make it 2.
        EXPECT_EQ(object->release(), 1u);
    }
}

TEST_F(ModuleLoadTest, ComponentAndControllerMeetThroughTheHostsMessages) {
    auto component = create<IComponent>(factory, LayerTest::kComponentClass);
    auto controller = create<IEditController>(factory, LayerTest::kControllerClass);
    ASSERT_TRUE(component && controller);
    ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
    ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);

    TUID controllerId;
    // A host learns from the component which class to create as its controller, so this identifier
    // must be the one the factory lists.
    ASSERT_EQ(component->getControllerClassId(controllerId), kResultTrue);
    EXPECT_TRUE(LayerTest::kControllerClass.matches(controllerId));

    auto componentPoint = queryInterface<IConnectionPoint>(component);
    auto controllerPoint = queryInterface<IConnectionPoint>(controller);
    // Each side is told of the other separately. Both are initialised by then, so a message sent
    // on connecting can already be made through the host context.
    ASSERT_EQ(componentPoint->connect(controllerPoint.get()), kResultTrue);
    ASSERT_EQ(controllerPoint->connect(componentPoint.get()), kResultTrue);
    // The refused repeat must not send the greeting again: the state read below would then count 2
    // instead of 1.
    EXPECT_EQ(controllerPoint->connect(componentPoint.get()), kResultFalse);

    // The greeting arrived once; the component's state says so, and a preset file carries that
    // state through the container into a second component.
    MemoryStream file;
    ASSERT_TRUE(PresetFile::savePreset(&file, LayerTest::kComponentClass, component.get(),
                                       controller.get(), "<MetaInfo/>"));
    // No seek comes between saving and reading, so the reader has to find the start of the
    // container itself, although writing left the stream elsewhere.
    PresetFile reader(&file);
    ASSERT_TRUE(reader.readChunkList());
    std::vector<unsigned char> state;
    ASSERT_TRUE(reader.readChunkData(PresetFile::Chunk::ComponentState, state, 1024));
    // The 17 bytes are a count of 1, a length of 5, the five letters, and a last word of -1 in the
    // gain's place, since process has not run. Numbers are stored least significant byte first.
    EXPECT_EQ(state, (std::vector<unsigned char>{1, 0, 0, 0, 5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o',
                                                 0xFF, 0xFF, 0xFF, 0xFF}));
    // A controller without state leaves no entry in the container, not an empty one.
    EXPECT_EQ(reader.getChunk(PresetFile::Chunk::ControllerState), nullptr);

    auto second = create<IComponent>(factory, LayerTest::kComponentClass);
    ASSERT_EQ(second->initialize(host->unknown()), kResultOk);
    // A preset for another class is refused. The same stream then loads under the right class, so
    // a refusal must leave it usable.
    EXPECT_FALSE(PresetFile::loadPreset(&file, LayerTest::kControllerClass, second.get()));
    ASSERT_TRUE(PresetFile::loadPreset(&file, LayerTest::kComponentClass, second.get()));
    MemoryStream copy;
    ASSERT_EQ(second->getState(&copy), kResultTrue);
    // The second component was never connected and so got no greeting of its own; these bytes can
    // only have come from the preset.
    EXPECT_EQ(copy.bytes(), state);

    EXPECT_EQ(controllerPoint->disconnect(componentPoint.get()), kResultTrue);
    EXPECT_EQ(componentPoint->disconnect(controllerPoint.get()), kResultTrue);
    // The first disconnect already cleared the peer, so a repeat is refused. Both sides let go of
    // each other before either is terminated.
    EXPECT_EQ(componentPoint->disconnect(controllerPoint.get()), kResultFalse);
    second->terminate();
    controller->terminate();
    component->terminate();
}

TEST_F(ModuleLoadTest, ParametersAnswerTheHost) {
    auto controller = create<IEditController>(factory, LayerTest::kControllerClass);
    ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
    ASSERT_EQ(controller->getParameterCount(), 2);

    ParameterInfo info{};
    ASSERT_EQ(controller->getParameterInfo(1, info), kResultTrue);
    EXPECT_EQ(info.id, LayerTest::kModeId);
    EXPECT_EQ(utf16ToUtf8(fieldText(info.title, 128)), "Mode");
    // A step count of 2 means three positions, since the count is of the steps between values.
    EXPECT_EQ(info.stepCount, 2);
    EXPECT_EQ(info.unitId, 1);
    EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
    EXPECT_EQ(controller->getParameterInfo(2, info), kInvalidArgument);

    EXPECT_DOUBLE_EQ(controller->getParamNormalized(LayerTest::kGainId), 0.5);
    // A value above the range is accepted and limited to 1.0, while an unknown parameter id is
    // refused.
    EXPECT_EQ(controller->setParamNormalized(LayerTest::kGainId, 1.5), kResultTrue);
    EXPECT_DOUBLE_EQ(controller->getParamNormalized(LayerTest::kGainId), 1.0);
    EXPECT_EQ(controller->setParamNormalized(99, 0.5), kResultFalse);

    String128 text{};
    ASSERT_EQ(controller->getParamStringByValue(LayerTest::kGainId, 0.25, text), kResultTrue);
    // The text has four decimals whatever the value needs, so 0.25 reads 0.2500.
    EXPECT_EQ(utf16ToUtf8(fieldText(text, 128)), "0.2500");
    ParamValue value = 0;
    // The call takes a pointer to non-const characters, which a literal cannot give, so the text
    // lives in a string.
    std::u16string typed = u"0.75";
    ASSERT_EQ(controller->getParamValueByString(LayerTest::kGainId, typed.data(), value),
              kResultTrue);
    EXPECT_DOUBLE_EQ(value, 0.75);
    typed = u"loud";
    EXPECT_EQ(controller->getParamValueByString(LayerTest::kGainId, typed.data(), value),
              kResultFalse);

    ParamID mapped = 0;
    auto mapping = queryInterface<IMidiMapping>(controller);
    // Controller 7 on channel 3 of bus 0 leads to the gain. Pitch bend has no parameter and is
    // refused, so a host must look at the result before using mapped.
    ASSERT_EQ(mapping->getMidiControllerAssignment(0, 3, 7, mapped), kResultTrue);
    EXPECT_EQ(mapped, LayerTest::kGainId);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 3, kPitchBend, mapped), kResultFalse);

    auto editor2 = queryInterface<IEditController2>(controller);
    EXPECT_EQ(editor2->setKnobMode(kLinearMode), kResultTrue);
    EXPECT_EQ(editor2->setKnobMode(7), kResultFalse);

    EXPECT_EQ(controller->terminate(), kResultOk);
}

TEST_F(ModuleLoadTest, EditsFromTheEditorReachTheHostsHandler) {
    using Call = RecordingComponentHandler::Call;
    // Ardour's handler offers IComponentHandler2; a host whose handler does not gets no
    // setDirty, and nothing else changes.
    for (const bool offersHandler2 : {true, false}) {
        auto controller = create<IEditController>(factory, LayerTest::kControllerClass);
        ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
        auto handler =
            IPtr<RecordingComponentHandler>::adopt(new RecordingComponentHandler(offersHandler2));
        ASSERT_EQ(controller->setComponentHandler(handler.get()), kResultTrue);
        auto view = IPtr<IPlugView>::adopt(controller->createView(kEditorViewName));
        ASSERT_TRUE(view);
        // One key press makes a whole gesture, begin, perform and end, on the gain. A host needs
        // the outer two to group the change as a single edit.
        EXPECT_EQ(view->onKeyDown(u'+', 0, 0), kResultTrue);

        const auto records = handler->records();
        std::vector<Call> calls;
        for (const auto& r : records)
            calls.push_back(r.call);
        // The dirty mark comes after the gesture is closed, and only for a handler that answers
        // IComponentHandler2.
        std::vector<Call> expected{Call::BeginEdit, Call::PerformEdit, Call::EndEdit};
        if (offersHandler2)
            expected.push_back(Call::SetDirty);
        EXPECT_EQ(calls, expected) << offersHandler2;
        // Guards the index below: the comparison above does not stop the test when it fails.
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records[1].value, LayerTest::kGainId);
        EXPECT_EQ(records[1].normalized, 1.0);
        // The controller's own value moves along with the report to the host, so a later query
        // agrees with what was performed.
        EXPECT_EQ(controller->getParamNormalized(LayerTest::kGainId), 1.0);
        // Without a handler the edits go nowhere.
        ASSERT_EQ(controller->setComponentHandler(nullptr), kResultTrue);
        // The key still counts as handled without a handler; what must not happen is a new record
        // in the handler that was taken away.
        EXPECT_EQ(view->onKeyDown(u'+', 0, 0), kResultTrue);
        EXPECT_EQ(handler->records().size(), records.size());
        controller->terminate();
    }
}

TEST_F(ModuleLoadTest, TheViewEmbedsInX11AndGrowsThroughItsFrame) {
    auto controller = create<IEditController>(factory, LayerTest::kControllerClass);
    ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
    // An unknown view name and a null one both give null, so a host can ask for views that a
    // plug-in does not have.
    EXPECT_EQ(controller->createView("other"), nullptr);
    EXPECT_EQ(controller->createView(nullptr), nullptr);
    auto view = IPtr<IPlugView>::adopt(controller->createView(kEditorViewName));
    ASSERT_TRUE(view);
    // A host may let go of the controller before the view.
    controller->terminate();
    // This drops the test's last reference to the controller, yet the view is used to the end of
    // the test. It must therefore keep alive whatever it needs.
    controller.reset();

    EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
    EXPECT_EQ(view->isPlatformTypeSupported("NSView"), kResultFalse);
    // Made before the frame that is given its pointer, and so destroyed after it.
    auto runLoop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto frame = IPtr<PlugFrame>::adopt(new PlugFrame(runLoop.get()));
    EXPECT_EQ(view->setFrame(frame.get()), kResultTrue);
    // The X11 parent is a window number carried in the pointer's value, not an address to follow.
    // The frame is set first, so the view already has it when it is attached.
    EXPECT_EQ(view->attached(reinterpret_cast<void*>(0x2a00007), kPlatformTypeX11EmbedWindowID),
              kResultOk);
    ViewRect size{};
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.getWidth(), 400);
    EXPECT_EQ(size.getHeight(), 300);

    ViewRect bigger{0, 0, 640, 480};
    EXPECT_EQ(view->canResize(), kResultTrue);
    // The request goes to the frame, yet the view's own getSize then answers 640, so the frame
    // must have passed the new size on to the view.
    EXPECT_EQ(frame->resizeView(view.get(), &bigger), kResultTrue);
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.getWidth(), 640);

    auto finder = queryInterface<IParameterFinder>(view);
    ASSERT_TRUE(finder);
    ParamID found = 0;
    EXPECT_EQ(finder->findParameter(10, 10, found), kResultTrue);
    EXPECT_EQ(found, LayerTest::kGainId);
    // The point at 350 lies inside the view, now 640 wide, but over no parameter, so being within
    // the view is not enough for a match.
    EXPECT_EQ(finder->findParameter(350, 10, found), kResultFalse);
    // A key the view does not use is answered with kResultFalse, which tells the host that it may
    // handle the key itself.
    EXPECT_EQ(view->onKeyDown(u'a', 0, 0), kResultFalse);
    // The teardown reverses the setup, and both steps run while the frame and its run loop still
    // exist.
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(view->setFrame(nullptr), kResultTrue);
}

TEST_F(ModuleLoadTest, ProcessZeroesEveryOutputAndFlagsItSilent) {
    auto processor = create<IAudioProcessor>(factory, LayerTest::kComponentClass);
    // Both pointers lead to one object, asked for here as a processor first, so initialising it
    // through IComponent also prepares the processor.
    auto component = queryInterface<IComponent>(processor);
    ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
    EXPECT_EQ(processor->canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(processor->canProcessSampleSize(kSample64), kResultFalse);
    // A partly connected bus may come as mono.
    SpeakerArrangement outputs[2] = {SpeakerArr::kStereo, SpeakerArr::kMono};
    EXPECT_EQ(processor->setBusArrangements(nullptr, 0, outputs, 2), kResultTrue);
    // One arrangement for two output buses is refused. The second bus still reads as mono
    // afterwards, so the refused call changed nothing.
    EXPECT_EQ(processor->setBusArrangements(nullptr, 0, outputs, 1), kResultFalse);
    SpeakerArrangement arrangement = 0;
    EXPECT_EQ(processor->getBusArrangement(kOutput, 1, arrangement), kResultTrue);
    EXPECT_EQ(arrangement, SpeakerArr::kMono);
    EXPECT_EQ(processor->getBusArrangement(kOutput, 2, arrangement), kInvalidArgument);

    ProcessSetup setup{kRealtime, kSample32, 64, 48000.0};
    // The order is the one VST 3 prescribes: the setup while inactive, then activation, then
    // processing. The end of the test undoes it in reverse.
    EXPECT_EQ(processor->setupProcessing(setup), kResultOk);
    EXPECT_EQ(component->setActive(true), kResultOk);
    EXPECT_EQ(processor->setProcessing(true), kResultOk);

    std::array<std::array<float, 64>, 4> samples;
    // Filled with 0.5 so that the zeros checked later must have been written by process.
    for (auto& channel : samples)
        channel.fill(0.5f);
    float* bus0[2] = {samples[0].data(), samples[1].data()};
    float* bus1[2] = {samples[2].data(), samples[3].data()};
    AudioBusBuffers buses[2]{};
    buses[0].numChannels = 2;
    buses[0].channelBuffers32 = bus0;
    // This bus was arranged as mono but comes with two channels, and both must be cleared and
    // flagged. process therefore has to go by the channel count in the buffers, not by the
    // arrangement.
    buses[1].numChannels = 2;
    buses[1].channelBuffers32 = bus1;
    // Two points of the gain in one block: the later one is what the component keeps.
    auto changes = IPtr<HostParameterChanges>::adopt(new HostParameterChanges(4, 4));
    int32 index = -1;
    IParamValueQueue* gain = changes->addParameterData(LayerTest::kGainId, index);
    ASSERT_NE(gain, nullptr);
    // Added in reverse on purpose: the queue sorts by offset, so 0.6 at sample 40 ends up last
    // although it was added first.
    gain->addPoint(40, 0.6, index);
    gain->addPoint(0, 0.2, index);
    auto events = IPtr<HostEventList>::adopt(new HostEventList(8));
    // The zeroed structure leaves the inputs and the output queues null, so process must manage
    // without them.
    ProcessData data{};
    data.processMode = kRealtime;
    data.symbolicSampleSize = kSample32;
    data.numSamples = 64;
    data.numOutputs = 2;
    data.outputs = buses;
    data.inputParameterChanges = changes.get();
    data.inputEvents = events.get();
    ASSERT_EQ(processor->process(data), kResultOk);
    MemoryStream state;
    ASSERT_EQ(component->getState(&state), kResultTrue);
    // Three words of four bytes: no greeting was received here, so the count and the length are
    // followed directly by the gain.
    ASSERT_EQ(state.bytes().size(), 12u);
    // The gain is stored in thousandths, so 0.6 becomes 600, or 0x258: byte 8 is 0x58 and byte 9
    // is 0x02. Had the earlier point won, this would read 200.
    EXPECT_EQ(state.bytes()[8] | state.bytes()[9] << 8, 600);
    for (const auto& channel : samples)
        for (float s : channel)
            ASSERT_EQ(s, 0.0f);
    // Each channel has one bit in the flags, so two silent channels give binary 11, which is 3.
    EXPECT_EQ(buses[0].silenceFlags, 3u);
    EXPECT_EQ(buses[1].silenceFlags, 3u);
    EXPECT_EQ(processor->getLatencySamples(), 0u);
    EXPECT_EQ(processor->getTailSamples(), 0u);
    processor->setProcessing(false);
    component->setActive(false);
    component->terminate();
}

TEST(ModuleUnloadTest, FactoryReleaseAndModuleExitUnloadTheLibrary) {
    const std::string library = HostModule::libraryPath(kBundle);
    std::string error;
    {
        // The inner block ends the module's life before the last check, which is what should
        // unload the library.
        auto module = HostModule::load(kBundle, error);
        ASSERT_TRUE(module) << error;
        // A second GetPluginFactory hands out the same factory with another reference.
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        // RTLD_NOLOAD gives a handle only for a library already in memory. The handle counts as a
        // use of its own, so without the dlclose below the library would stay loaded and the last
        // check would fail.
        ASSERT_NE(handle, nullptr);
        auto getFactory = reinterpret_cast<GetFactoryProc>(::dlsym(handle, "GetPluginFactory"));
        IPluginFactory* again = getFactory();
        EXPECT_EQ(again, module->factory());
        // Gives back the reference that this GetPluginFactory call added; the module keeps its
        // own.
        again->release();
        // Entries are counted: each ModuleExit balances one ModuleEntry, one too many is refused.
        auto entry = reinterpret_cast<ModuleEntryFunc>(::dlsym(handle, "ModuleEntry"));
        auto exit = reinterpret_cast<ModuleExitFunc>(::dlsym(handle, "ModuleExit"));
        // Loading left the count at 1. This entry makes it 2, two exits bring it to 0, and the
        // third has nothing left to balance.
        EXPECT_TRUE(entry(handle));
        EXPECT_TRUE(exit());
        EXPECT_TRUE(exit());
        EXPECT_FALSE(exit());
        // Puts the count back to 1, so that the module's own exit, when it is destroyed, has an
        // entry to match.
        EXPECT_TRUE(entry(handle));
        ::dlclose(handle);
    }
    // A null answer here means that the library is no longer in memory, so no handle to it was
    // left open.
    EXPECT_EQ(::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(ModuleUnloadTest, BundlesThatCannotBeLoadedAreRefusedWithAReason) {
    // A relative path, an absolute one without the bundle's ending, and a bundle that does not
    // exist.
    const std::string cases[] = {
        "relative/Layer Test Module.vst3",
        "/tmp/not-a-bundle",
        "/nonexistent/Missing.vst3",
    };
    for (const std::string& path : cases) {
        // A new text for each path, so that the reason given for one cannot stand in for a missing
        // reason for the next.
        std::string error;
        EXPECT_EQ(HostModule::load(path, error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

} // namespace
