#include "console/tests/support/ConsoleFixture.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;
using console_test::ConsoleFixture;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kPartVolume = 11; // multi part "param8"
constexpr unsigned int kInsertionSwitch = MultiParameterModel::PartNode::InsertionSwitchIndex;
constexpr unsigned int kPartCount = 16;

class DeviceAssistantModelTest : public ConsoleFixture {
protected:
    CoreModel& models() { return *assistant().modelAssistant()->getCoreModel(); }
    MultiParameterModel& multi() { return *models().multi(); }
    unsigned char partValue(unsigned int part, unsigned int index) {
        return cma_test::valueOf(multi().part(part)->param8, index);
    }
    void setPart(unsigned int part, unsigned int index, unsigned char value) {
        multi().part(part)->param8.set(value, index, false);
    }
    std::string nodeName(void* node) {
        std::string name = "unset";
        assistant().getParamNodeName(node, name);
        return name;
    }
    // The six part-1 nodes that name the multi's data in multi mode.
    std::vector<ModelSrv_vst_rack_qx::ModelPart*> partOneNodes() {
        return {models().additional()->multi.part(0),
                models().additional()->asgnSw.part(0),
                multi().part(0),
                models().arpeggio()->part(0),
                models().arpeggio()->partFlag(0),
                models().voice(0)};
    }
};

TEST_F(DeviceAssistantModelTest, ModesSwitchTheModelAndTheNamesThatAddressTheMultiData) {
    J5VAssistant_vst_rack_qx& device = assistant();
    EXPECT_FALSE(device.changeMode(static_cast<Mode::Mode>(3)));
    EXPECT_TRUE(device.modelAssistant()->isStateMulti());
    EXPECT_EQ(nodeName(&multi()), "Multi");

    EXPECT_TRUE(device.changeMode(Mode::Voice));
    EXPECT_TRUE(device.modelAssistant()->isStateVoice());
    EXPECT_EQ(nodeName(&multi()), "");
    for (ModelSrv_vst_rack_qx::ModelPart* node : partOneNodes())
        EXPECT_EQ(nodeName(node), "");
    EXPECT_EQ(nodeName(multi().part(1)), "Part2");

    EXPECT_TRUE(device.changeMode(Mode::Multi));
    EXPECT_TRUE(device.modelAssistant()->isStateMulti());
    EXPECT_EQ(nodeName(&multi()), "Multi");
    for (ModelSrv_vst_rack_qx::ModelPart* node : partOneNodes())
        EXPECT_EQ(nodeName(node), "Part1");
    // The model's own names, by which its tree finds the children, stay as they were.
    EXPECT_EQ(multi().getName(), nullptr);
    for (ModelSrv_vst_rack_qx::ModelPart* node : partOneNodes())
        EXPECT_EQ(node->getName(), nullptr);
}

TEST_F(DeviceAssistantModelTest, NodesAreNamedForDisplay) {
    struct Case {
        const char* own;
        const char* shown;
    };
    for (const Case& c : {Case{"common", "Master"}, Case{"insertion", "Common"}, Case{"param8", ""},
                          Case{"param16", ""}, Case{"hBusInput", "hBusInput"},
                          Case{"parts", "Parts"}, Case{"Effect A", "Effect A"}, Case{"", ""}}) {
        ModelSrv_vst_rack_qx::ModelNode node(nullptr, c.own);
        EXPECT_EQ(nodeName(&node), c.shown) << c.own;
    }
    // The elements of a drum voice are its keys.
    VoiceParameterModel& voice = *models().voice(2);
    voice.common.type.set(VoiceParameterModel::VoiceType_Drum, true);
    EXPECT_EQ(nodeName(voice.element(14)), "Drum Key D1");
    EXPECT_EQ(nodeName(voice.element(72)), "Drum Key C6");
    EXPECT_EQ(nodeName(&voice.insertion), "Common");
    voice.common.type.set(VoiceParameterModel::VoiceType_Normal, true);
    EXPECT_EQ(nodeName(voice.element(14)), "");
}

TEST_F(DeviceAssistantModelTest, ParametersOfABlockAreNamedByTheirBlock) {
    auto& block = multi().part(0)->param8;
    std::string name;
    bool updates = false;
    assistant().getParamName(TMemLeaf{&block, static_cast<int>(kPartVolume)}, name, &updates);
    EXPECT_EQ(name, "Volume");
    EXPECT_TRUE(updates);
    // With no index, the value names the block's parameter.
    EXPECT_TRUE(assistant().getNameFromValue(TMemLeaf{&block, -1}, kPartVolume, name));
    EXPECT_EQ(name, "Volume");
}

TEST_F(DeviceAssistantModelTest, AMultiImageComesBackWholeWhateverInsertionsArePlayingNow) {
    J5VAssistant_vst_rack_qx& device = assistant();
    // The image has parts 1 to 8 with their insertion on, part 4 at volume 90.
    for (unsigned int p = 0; p < kPartCount; ++p)
        setPart(p, kInsertionSwitch, p < 8 ? 1 : 0);
    setPart(3, kPartVolume, 90);
    Bytes image(static_cast<std::size_t>(device.getMultiParamBufferSize()));
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(device.getMultiParam(image.data()));

    // Now the other eight parts play their insertions, up to the multi's limit.
    for (unsigned int p = 0; p < kPartCount; ++p)
        setPart(p, kInsertionSwitch, 0);
    for (unsigned int p = 8; p < kPartCount; ++p)
        setPart(p, kInsertionSwitch, 1);
    setPart(3, kPartVolume, 20);

    ASSERT_TRUE(device.setMultiParam(image.data()));
    for (unsigned int p = 0; p < kPartCount; ++p)
        EXPECT_EQ(partValue(p, kInsertionSwitch), p < 8 ? 1 : 0) << "part " << p;
    EXPECT_EQ(partValue(3, kPartVolume), 90);
}

TEST_F(DeviceAssistantModelTest, PartImagesCoverTheSixteenPartsOnly) {
    J5VAssistant_vst_rack_qx& device = assistant();
    Bytes part(static_cast<std::size_t>(device.getMultiPartParamBufferSize()));
    Bytes voice(static_cast<std::size_t>(device.getVoiceParamBufferSize()));
    Bytes arpeggio(static_cast<std::size_t>(device.getArpeggioPartParamBufferSize()));
    Bytes flags(static_cast<std::size_t>(device.getArpeggioPartFlagBufferSize()));
    for (const Bytes* b : {&part, &voice, &arpeggio, &flags})
        ASSERT_FALSE(b->empty());
    for (int outside : {-1, 16}) {
        EXPECT_FALSE(device.getMultiPartParam(part.data(), outside));
        EXPECT_FALSE(device.setMultiPartParam(part.data(), outside));
        EXPECT_FALSE(device.getVoiceParam(voice.data(), outside));
        EXPECT_FALSE(device.setVoiceParam(voice.data(), outside));
        EXPECT_FALSE(device.getArpeggioPartParam(arpeggio.data(), outside));
        EXPECT_FALSE(device.getArpeggioPartFlag(flags.data(), outside));
    }

    // One part's image moves to another part.
    setPart(5, kPartVolume, 33);
    ASSERT_TRUE(device.getMultiPartParam(part.data(), 5));
    ASSERT_TRUE(device.setMultiPartParam(part.data(), 9));
    EXPECT_EQ(partValue(9, kPartVolume), 33);

    // A voice image comes back into its part.
    VoiceParameterModel& model = *models().voice(6);
    auto& element = model.element(0)->param8;
    const unsigned char level = cma_test::valueOf(element, 33);
    ASSERT_TRUE(device.getVoiceParam(voice.data(), 6));
    element.set(static_cast<unsigned char>(level == 0 ? 1 : level - 1), 33, false);
    ASSERT_TRUE(device.setVoiceParam(voice.data(), 6));
    EXPECT_EQ(cma_test::valueOf(element, 33), level);
}

TEST_F(DeviceAssistantModelTest, PartsOfTheModelAreToldApart) {
    J5VAssistant_vst_rack_qx& device = assistant();
    EXPECT_EQ(device.getVoicePart(&models().voice(5)->element(3)->param8), 5);
    EXPECT_EQ(device.getVoicePart(&multi().part(5)->param8), -1);
    EXPECT_EQ(device.getVoicePart(nullptr), -1);

    // The reverb's categories: none for type 0, "Reverb" from type 1 on.
    auto& reverb = multi().reverb;
    EXPECT_EQ(device.getCategoryFromType(&reverb.getParam16(), 5), 1);
    EXPECT_EQ(device.getCategoryFromType(&reverb, 5), 1);
    EXPECT_EQ(device.getCategoryFromType(&reverb, 0), 0);
    EXPECT_EQ(device.getCategoryFromType(&reverb, -1), 0);
    EXPECT_EQ(device.getCategoryFromType(&multi().part(0)->param8, 5), 0);
}

TEST_F(DeviceAssistantModelTest, TheEditorsWritesAreTaggedAsItsOwn) {
    CMA_vst_rack_qx::Assistant& model = *assistant().modelAssistant();
    cma_test::ChangeOriginRecorder recorder(model.getGroupIdTool());
    auto& block = multi().part(0)->param8;
    block.subscribe(&recorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    model.getGroupIdTool()->setup(GroupId_FromInstrument);
    assistant().setCurrent(TMemLeaf{&block, static_cast<int>(kPartVolume)}, 64, false);
    EXPECT_EQ(model.getGroupIdTool()->current(), GroupId_FromInstrument);
    model.getGroupIdTool()->returns();
    block.unsubscribe(&recorder, false);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].origin, GroupId_UserEdit);
    EXPECT_EQ(recorder.calls[0].value, 64);
}

TEST_F(DeviceAssistantModelTest, AMessageFromTheInstrumentReachesTheModel) {
    // Part 3's volume, as the instrument sends it.
    const Bytes volume{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 77, 0xF7};
    EXPECT_TRUE(assistant().receiveMIDI(static_cast<int>(volume.size()), volume.data()));
    EXPECT_EQ(partValue(2, kPartVolume), 77);
    EXPECT_FALSE(assistant().receiveMIDI(0, volume.data()));
    EXPECT_FALSE(assistant().receiveMIDI(10, nullptr));
}

TEST_F(DeviceAssistantModelTest, SystemTablesAndElementRulesTakeOnlyTheirRanges) {
    J5VAssistant_vst_rack_qx& device = assistant();
    EXPECT_TRUE(device.initializeMicroTuning());
    EXPECT_TRUE(device.initializeMicroTuning(7));
    EXPECT_FALSE(device.initializeMicroTuning(8));
    EXPECT_FALSE(device.initializeMicroTuning(-1));
    EXPECT_TRUE(device.initializeVoiceModeMasterParam());
    EXPECT_TRUE(device.changeCorrectType(15, 72, true));
    EXPECT_FALSE(device.changeCorrectType(16, 0, true));
    EXPECT_FALSE(device.changeCorrectType(0, 73, true));
    EXPECT_FALSE(device.changeCorrectType(-1, 0, true));
}

TEST_F(DeviceAssistantModelTest, UserBankBytesBecomeTheTemporaryVoiceFile) {
    const Bytes voice{1, 2, 3, 4, 5};
    ASSERT_TRUE(
        assistant().writeUserBankDataToVce(voice.data(), static_cast<unsigned int>(voice.size())));
    std::string path;
    ASSERT_EQ(assistant().work()->getDataFilePath(ContSrv_vst_rack_qx::ContType_Voice,
                                                  ContSrv_vst_rack_qx::ContentNumber_Temporary,
                                                  path),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    std::vector<char> stored;
    J5VAssistant_vst_rack_qx::getContentsData(path.c_str(), &stored);
    EXPECT_EQ(stored, std::vector<char>(voice.begin(), voice.end()));

    J5VAssistant_vst_rack_qx::getContentsData("/no such file", &stored);
    EXPECT_TRUE(stored.empty());
}

} // namespace
