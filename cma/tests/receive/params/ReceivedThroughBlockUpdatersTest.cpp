#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/send/system/SystemParameterUpdater.h"
#include "cma/send/voice/VoiceParameterUpdater.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using ::testing::ElementsAre;

// The multi's own transmitter subscribed as the assistant subscribes it: what a received change
// and a request make of the multi part blocks, as the instrument and the tone generator get it.
class ReceivedThroughMultiUpdater : public ReceivedParamTest {
protected:
    ReceivedThroughMultiUpdater() {
        place<SysExHighMulti>(0x37, {0x00, 0x02}, 0x0E, new RecevedMultiPartParam8(11, 1));
        place<SysExHighMulti>(0x37, {0x00, 0x02}, 0x21, new RecevedMultiPartParam8(29, 1));
        place<SysExHighMulti>(0x36, {0x00}, 0x4D, new RecevedMultiPartParam8(54, 4));
        updater.subscribeTo(multi());
        additional().multi.param8.set(0, ADD::Multi_ModeEditCompare, true);
        bridge.clear();
    }
    ~ReceivedThroughMultiUpdater() override { updater.unsubscribeFrom(multi()); }

    unsigned int editFlag() {
        return valueOf(additional().multi.param8, ADD::Multi_ModeEditCompare);
    }

    MultiParameterUpdater updater{&assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
                                  &assistant.getSendMessageTools()->voiceTgiBuffer(),
                                  assistant.getSysExMessageBuffer()};
};

TEST_F(ReceivedThroughMultiUpdater,
       ReceivedChangeReachesTheToneGeneratorAndMarksTheEditButIsNotEchoed) {
    EXPECT_EQ(change({0x37, 0x02, 0x0E}, {0x50}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_FALSE(bridge.tg.empty());
    EXPECT_EQ(editFlag(), 1u);

    bridge.clear();
    EXPECT_EQ(request({0x37, 0x02, 0x0E}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x37, 0x02, 0x0E, 0x50})));
    EXPECT_TRUE(bridge.tg.empty());
}

TEST_F(ReceivedThroughMultiUpdater, PackedValuesAreAnsweredPackedAsReceived) {
    EXPECT_EQ(change({0x37, 0x02, 0x21}, {0x2B}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x36, 0x00, 0x4D}, {0x00, 0x00, 0x00, 0x05}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());

    EXPECT_EQ(request({0x37, 0x02, 0x21}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x36, 0x00, 0x4D}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x37, 0x02, 0x21, 0x2B}),
                                               sent({0x36, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x05})));
}

// The system's own transmitter: the packed output gains and the master tune travel back as
// they came.
class ReceivedThroughSystemUpdater : public ReceivedParamTest {
protected:
    ReceivedThroughSystemUpdater() {
        place<SysExHigh>(0x00, {0x00}, 0x0F, new RecevedSystemParam8(9, 1));
        place<SysExHigh>(0x00, {0x00}, 0x02, new RecevedSystemParam16(0, 4));
        updater.subscribe(system());
        bridge.clear();
    }
    ~ReceivedThroughSystemUpdater() override { updater.unsubscribe(system()); }

    SystemParameterUpdater updater{&assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
                                   assistant.getSysExMessageBuffer(),
                                   assistant.getSendMessageTools()};
};

TEST_F(ReceivedThroughSystemUpdater, PackedValuesAreAnsweredPackedAsReceived) {
    EXPECT_EQ(change({0x00, 0x00, 0x0F}, {0x45}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x00, 0x00, 0x02}, {0x00, 0x04, 0x00, 0x0A}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());

    EXPECT_EQ(request({0x00, 0x00, 0x0F}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x00, 0x00, 0x02}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x00, 0x00, 0x0F, 0x45}),
                                               sent({0x00, 0x00, 0x02, 0x00, 0x04, 0x00, 0x0A})));
}

// The voices' own transmitter, in the voice state: packed element switches and a controller-set
// destination travel back as they came.
class ReceivedThroughVoiceUpdater : public ReceivedParamTest {
protected:
    ReceivedThroughVoiceUpdater() {
        assistant.setState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
        place<SysExHighNormalVoice>(0x41, {0x00, 0x01}, 0x19, new RecevedVoiceElementParam8(22, 2));
        place<SysExHighNormalVoice>(0x40, {0x06}, 0x01, new RecevedVoiceCommonParam8(40, 2));
        updater.subscribe(voice(0));
        bridge.clear();
    }
    ~ReceivedThroughVoiceUpdater() override { updater.unsubscribe(voice(0)); }

    VoiceParameterUpdater updater{&assistant, &assistant.getSendMessageTools()->voiceTgiBuffer(),
                                  assistant.getSysExMessageBuffer()};
};

TEST_F(ReceivedThroughVoiceUpdater, PackedValuesAreAnsweredPackedAsReceived) {
    EXPECT_EQ(change({0x41, 0x01, 0x19}, {0x00, 0x29}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x40, 0x06, 0x01}, {0x00, 0x05}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());

    EXPECT_EQ(request({0x41, 0x01, 0x19}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x40, 0x06, 0x01}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x41, 0x01, 0x19, 0x00, 0x29}),
                                               sent({0x40, 0x06, 0x01, 0x00, 0x05})));
}

} // namespace
} // namespace cma_test
