#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/params/ReceivedArpeggioHandlers.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

class ReceivedRequest : public ReceivedParamTest {};

TEST_F(ReceivedRequest, StoredValueIsSentByTheBlocksTransmitterOnly) {
    ArpeggioParameterUpdater transmitter(&assistant, nullptr, assistant.getSysExMessageBuffer());
    transmitter.subscribe(arpeggio());
    place<SysExHighMulti>(0x38, {0x00, 0x04}, 0x12, new RecevedArpeggioPartParam8(15, 2));
    place<SysExHighMulti>(0x36, {0x30}, 0x01, new RecevedArpeggioCommonParam16(0, 2));
    place<SysExHighNormalVoice>(0x40, {0x30}, 0x1F,
                                new RecevedArpeggioPartParam8ForVoiceMode(15, 2));
    arpeggio().part(4)->param8.set(150, 15, true);
    arpeggio().part(0)->param8.set(20, 15, true);
    arpeggio().editFlag().set(0, true);
    bridge.clear();

    EXPECT_EQ(request({0x38, 0x04, 0x12}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x36, 0x30, 0x01}), ReceiveResult_Handled);
    assistant.setState(StateTyp_GeneralVoice);
    EXPECT_EQ(request({0x40, 0x30, 0x1F}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x38, 0x04, 0x12, 0x01, 0x16}),
                                               sent({0x36, 0x30, 0x01, 0x00, 90}),
                                               sent({0x40, 0x30, 0x1F, 0x00, 20})));
    EXPECT_TRUE(bridge.tg.empty());
    unsigned char edited = 0;
    arpeggio().editFlag().get(edited, false);
    EXPECT_EQ(edited, 0); // an answer is no edit
}

TEST_F(ReceivedRequest, BlockWithoutUpdatersAnswersNothing) {
    place<SysExHigh>(0x00, {0x05}, 0x0B, new RecevedSystemSeqSetupParam8(0, 1));
    EXPECT_EQ(request({0x00, 0x05, 0x0B}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(ReceivedRequest, AnswersComeFromTheBlockTheRequestNames) {
    using Call = Recorder<unsigned char>::Call;
    place<SysExHighMulti>(0x37, {0x00, 0x07}, 0x0E, new RecevedMultiPartParam8(11, 1));
    place<SysExHighMulti>(
        0x36, {0x00}, 0x4D,
        new RecevedMultiPartParam8(RecevedMultiPartParam8::InsertionSwitchIndex, 4));
    place<SysExHighNormalVoice>(0x40, {0x00}, 0x1F, new RecevedVoiceCommonParam8(5, 1));
    Recorder<unsigned char> part1(assistant.groups()), part8(assistant.groups()),
        voice1(assistant.groups()), voice5(assistant.groups());
    multiPart(0).subscribe(&part1, false, ModelPartIndex_All);
    multiPart(7).subscribe(&part8, false, ModelPartIndex_All);
    voiceCommon(0).subscribe(&voice1, false, ModelPartIndex_All);
    voiceCommon(4).subscribe(&voice5, false, ModelPartIndex_All);
    multiPart(7).set(77, 11, true);
    voiceCommon(0).set(11, 5, true);
    part8.calls.clear();
    voice1.calls.clear();

    EXPECT_EQ(request({0x37, 0x07, 0x0E}), ReceiveResult_Handled);
    EXPECT_THAT(part8.calls, ElementsAre(Call{11, 77, GroupId_RequestAnswer}));
    EXPECT_EQ(request({0x36, 0x00, 0x4D}), ReceiveResult_Handled); // from part 1's block
    EXPECT_THAT(part1.calls, ElementsAre(Call{54, 1, GroupId_RequestAnswer}));

    assistant.setPartSetControl(4); // a change would go to part 5's voice, a request does not
    EXPECT_EQ(request({0x40, 0x00, 0x1F}), ReceiveResult_Handled);
    EXPECT_THAT(voice1.calls, ElementsAre(Call{5, 11, GroupId_RequestAnswer}));
    EXPECT_TRUE(voice5.calls.empty());

    multiPart(0).unsubscribe(&part1, false);
    multiPart(7).unsubscribe(&part8, false);
    voiceCommon(0).unsubscribe(&voice1, false);
    voiceCommon(4).unsubscribe(&voice5, false);
}

// Tells whether the reverb block's type chain was armed while it was asked for its value.
class ArmedRecorder : public Recorder<unsigned short> {
public:
    ArmedRecorder(const GroupIdManagementTool& origins, MultiParameterModel& multi)
        : Recorder(origins), multi(multi) {}
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned short& value,
                unsigned int index) override {
        armed.push_back(multi.reverb.getSpec().isInitAtChangeType());
        Recorder::update(part, value, index);
    }
    std::vector<bool> armed;

private:
    MultiParameterModel& multi;
};

TEST_F(ReceivedRequest, EffectBlockIsAskedWithItsTypeChainDisarmed) {
    place<SysExHighMulti>(0x36, {0x01}, 0x00, new RecevedMultiReverbParam16(1, 2));
    auto& block = multi().reverb.getParam16();
    ArmedRecorder recorder(assistant.groups(), multi());
    block.subscribe(&recorder, false, ModelPartIndex_All);

    EXPECT_EQ(request({0x36, 0x01, 0x00}), ReceiveResult_Handled);
    using Call = Recorder<unsigned short>::Call;
    EXPECT_THAT(recorder.calls, ElementsAre(Call{1, static_cast<unsigned short>(valueOf(block, 1)),
                                                 GroupId_RequestAnswer}));
    EXPECT_THAT(recorder.armed, ElementsAre(false));
    EXPECT_TRUE(multi().reverb.getSpec().isInitAtChangeType());
    block.unsubscribe(&recorder, false);
}

} // namespace
} // namespace cma_test
