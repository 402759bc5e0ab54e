#include "cma/assistant/Assistant.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/addresses/SX.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "cma/receive/ReceiveResult.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kPartVolume = 11;     // multi part "param8"
constexpr unsigned int kVoiceVolume = 23;    // voice common "param8"
constexpr unsigned int kDeviceNumber = 43;   // system "param8"
constexpr unsigned int kMasterVolume = 0;    // system "param8"
constexpr unsigned int kFromConsole = 7;     // the origin the console gives received messages
constexpr unsigned int kReceivedAsEdit = 27; // taken even with the device number off

// A maker's message: kind (with device nibble), address, data, end byte.
Bytes makerMessage(unsigned char kind, const unsigned char* address, unsigned char part,
                   Bytes data) {
    Bytes addressAndData{address[0], part, address[2]};
    addressAndData.insert(addressAndData.end(), data.begin(), data.end());
    return krqx::test::makerMessage(kind, addressAndData);
}
Bytes partVolumeChange(unsigned char part, unsigned char value, unsigned char device = 0) {
    return makerMessage(static_cast<unsigned char>(0x10 | device), SX::MLT::MP_VOLUME, part,
                        {value});
}
Bytes partVolumeRequest(unsigned char part) {
    return makerMessage(0x30, SX::MLT::MP_VOLUME, part, {});
}

// The whole assistant over its own served model set, in the multi state, its bridge recording
// (and checking with the outside decoder) everything that leaves.
class AssistantEndToEndTest : public ::testing::Test {
protected:
    AssistantEndToEndTest() {
        assistant->getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        bridge.clear();
    }
    ~AssistantEndToEndTest() override { assistant.reset(); }

    MultiParameterModel& multi() { return *assistant->getCoreModel()->multi(); }
    SystemParameterModel& system() { return *assistant->getCoreModel()->system(); }
    unsigned char partVolume(unsigned int part) {
        return valueOf(multi().part(part)->param8, kPartVolume);
    }
    void setDeviceNumber(unsigned char device) {
        system().system().param8.set(device, kDeviceNumber, false);
        bridge.clear();
    }
    // Received as the console hands it over: from a buffer of exactly its length.
    void receive(const Bytes& message, unsigned int groupId = kFromConsole) {
        auto bytes = std::make_unique<unsigned char[]>(message.size());
        std::copy(message.begin(), message.end(), bytes.get());
        EXPECT_EQ(assistant->receiveSystemExclusive(static_cast<unsigned int>(message.size()),
                                                    bytes.get(), groupId, 0),
                  ReceiveResult_Handled);
        EXPECT_EQ(assistant->getGroupIdTool()->current(), GroupId_UserEdit);
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    krqx::test::RecordingSendMessageBridge bridge;
    std::unique_ptr<Assistant> assistant =
        std::make_unique<Assistant>(manager.get(), servedCoreModelSpec(true), &bridge);
};

TEST_F(AssistantEndToEndTest, ServesItsOwnModelSetAndReceiveTree) {
    ASSERT_NE(assistant->getCoreModel(), nullptr);
    ASSERT_NE(assistant->getSystemExclusiveHolder(), nullptr);
    EXPECT_FALSE(assistant->getSystemExclusiveHolder()->empty());
    EXPECT_EQ(assistant->currentState(), StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    EXPECT_TRUE(assistant->checkDeviceId());
    EXPECT_EQ(assistant->getPartSetControl(), 0u);
}

TEST_F(AssistantEndToEndTest, PartVolumeEditLeavesAsTheInstrumentsParameterChange) {
    multi().part(2)->param8.set(90, kPartVolume, false);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(2, 90)));
}

TEST_F(AssistantEndToEndTest, ReceivedPartVolumeChangesTheModelWithoutEcho) {
    receive(partVolumeChange(5, 0x33));
    EXPECT_EQ(partVolume(5), 0x33);
    EXPECT_THAT(bridge.sent, IsEmpty());

    // Model id 7F 0B is taken like 7F 03.
    Bytes other = partVolumeChange(5, 0x22);
    other[4] = 0x0B;
    receive(other);
    EXPECT_EQ(partVolume(5), 0x22);
    EXPECT_THAT(bridge.sent, IsEmpty());
}

TEST_F(AssistantEndToEndTest, ParameterRequestIsAnsweredWithTheCurrentValue) {
    multi().part(7)->param8.set(77, kPartVolume, false);
    bridge.clear();
    receive(partVolumeRequest(7));
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(7, 77)));
    EXPECT_THAT(bridge.tg, IsEmpty()); // an answer, not an edit: the tone generator has it
    EXPECT_EQ(partVolume(7), 77);

    // Direct entries take the address onwards.
    bridge.clear();
    const Bytes request = partVolumeRequest(7);
    EXPECT_EQ(assistant->requestSysExParameterChange(request.data() + 5, request.size() - 5),
              ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(7, 77)));
    const Bytes change = partVolumeChange(7, 12);
    EXPECT_EQ(assistant->receiveSysExParameterChange(change.data() + 5, change.size() - 5),
              ReceiveResult_Handled);
    EXPECT_EQ(partVolume(7), 12);
}

// The device number decides the nibble of what leaves; off (17) sends nothing and drops the
// maker's messages, except those the console passes as edits.
TEST_F(AssistantEndToEndTest, DeviceNumberGovernsWhatLeavesAndWhatIsTaken) {
    setDeviceNumber(5);
    multi().part(1)->param8.set(60, kPartVolume, false);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(1, 60, 5)));
    bridge.clear();

    setDeviceNumber(17);
    EXPECT_FALSE(assistant->checkDeviceId());
    multi().part(1)->param8.set(61, kPartVolume, false);
    EXPECT_EQ(partVolume(1), 61);
    receive(partVolumeRequest(1));
    receive(partVolumeChange(1, 40));
    EXPECT_EQ(partVolume(1), 61);
    EXPECT_THAT(bridge.sent, IsEmpty());

    receive(partVolumeChange(1, 40), kReceivedAsEdit);
    EXPECT_EQ(partVolume(1), 40);
    EXPECT_THAT(bridge.sent, IsEmpty());
}

TEST_F(AssistantEndToEndTest, VoiceEditInMultiStateIsPrecededByThePartSetControl) {
    assistant->getCoreModel()->voice(3)->common.param8.set(90, kVoiceVolume, false);
    const Bytes partSet{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x0D, 0x00, 0x00, 3, 0xF7};
    const Bytes volume{0xF0,
                       0x43,
                       0x10,
                       0x7F,
                       0x03,
                       SX::NML::VC_VOLUME[0],
                       SX::NML::VC_VOLUME[1],
                       SX::NML::VC_VOLUME[2],
                       90,
                       0xF7};
    EXPECT_THAT(bridge.messages(), ElementsAre(partSet, volume));
}

// Whatever the bytes claim, nothing is read beyond the message (each is received from a buffer
// of its own length) and a message short of its parts changes nothing.
TEST_F(AssistantEndToEndTest, ShortAndForeignMessagesChangeNothing) {
    const unsigned char before = partVolume(2);
    const Bytes full = partVolumeChange(2, 0x11);
    const Bytes cases[] = {
        {},
        {0xF0},
        {0xF0, 0x43},
        {0xF0, 0x43, 0x10, 0x7F},
        {0xF0, 0x43, 0x10, 0x7F, 0x03},
        {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37},
        {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E},
        {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0xF7},
        {0xF0, 0x43, 0x10, 0x7F, 0x05, 0x37, 0x02, 0x0E, 0x11, 0xF7}, // another model
        {0xF0, 0x44, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0x11, 0xF7}, // another maker
        {0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0x11, 0xF7},       // no start byte
        {0xF0, 0x43, 0x00, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0x11, 0xF7}, // bulk dump
        {0xF0, 0x43, 0x40, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0x11, 0xF7}, // editor kind, not passed
        {0xF0, 0x7E},
        {0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00},
    };
    for (const Bytes& message : cases) {
        SCOPED_TRACE(::testing::PrintToString(message));
        receive(message);
        EXPECT_EQ(partVolume(2), before);
        EXPECT_THAT(bridge.sent, IsEmpty());
    }
    EXPECT_EQ(assistant->receiveSystemExclusive(0, nullptr, kFromConsole, 0),
              ReceiveResult_Handled);
    EXPECT_EQ(assistant->receiveSysExParameterChange(full.data() + 5, 2), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->requestSysExParameterChange(nullptr, 0), ReceiveResult_NoHandler);
}

TEST_F(AssistantEndToEndTest, EditorKindIsTakenAsAnEditOnlyFromItsOrigin) {
    Bytes editor = partVolumeChange(4, 0x21);
    editor[2] = 0x40;
    receive(editor, 18);
    EXPECT_EQ(partVolume(4), 0x21);
}

TEST_F(AssistantEndToEndTest, UniversalMessages) {
    receive({0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x7F, 0x85, 0xF7});
    EXPECT_EQ(valueOf(system().system().param8, kMasterVolume), 0x05);
    bridge.clear();

    assistant->getCoreModel()->additional()->system.param8.set(1, ADD::System_ClavierType, false);
    bridge.clear();
    for (unsigned char device : {0x00, 0x0F, 0x7F}) {
        SCOPED_TRACE(static_cast<int>(device));
        receive({0xF0, 0x7E, device, 0x06, 0x01, 0xF7});
        if (device == 0x7F) {
            EXPECT_THAT(bridge.sent, IsEmpty());
            continue;
        }
        ASSERT_EQ(bridge.sent.size(), 1u);
        const Bytes& reply = bridge.sent[0].message;
        ASSERT_EQ(reply.size(), sizeof SYSEX_ADDRESS_IDENTITY_REPLY);
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8),
                  Bytes(SYSEX_ADDRESS_IDENTITY_REPLY, SYSEX_ADDRESS_IDENTITY_REPLY + 8));
        bridge.clear();
    }
}

// A program number written into a part's voice block discards the bank select pending on its
// channel, and only there.
TEST_F(AssistantEndToEndTest, PartBankSelectToolsWatchTheirPartsVoiceBlock) {
    for (unsigned char channel : {4, 5}) {
        assistant->setPartBankSelectMsb(channel, 63);
        assistant->setPartBankSelectLsb(channel, 2);
    }
    multi().part(4)->voice.set(9, 2, true);
    EXPECT_FALSE(assistant->isEffectivePartBankSelect(4));
    EXPECT_TRUE(assistant->isEffectivePartBankSelect(5));
}

// The first client under the MMS name becomes the MMS side; another one changes nothing.
TEST_F(AssistantEndToEndTest, FirstMmsClientIsRecorded) {
    EvtSrv_vst_rack_qx::EventPort other(manager.get());
    ASSERT_EQ(other.connect(CmaEventPortName, "Port_Other"), 1u);
    EXPECT_EQ(assistant->getMmsEventPort(), nullptr);

    EvtSrv_vst_rack_qx::EventPort first(manager.get());
    ASSERT_EQ(first.connect(CmaEventPortName, CmaToMmsEventPortName), 1u);
    EXPECT_EQ(assistant->getMmsEventPort(), assistant.get());
    const unsigned int index = assistant->getMmsClientPortIndex();
    EXPECT_STREQ(assistant->getClientPortName(index), CmaToMmsEventPortName);

    first.disconnect();
    other.disconnect();
    EvtSrv_vst_rack_qx::EventPort second(manager.get());
    ASSERT_EQ(second.connect(CmaEventPortName, CmaToMmsEventPortName), 1u);
    EXPECT_EQ(assistant->getMmsClientPortIndex(), index);
    second.disconnect();
}

class CountedBridge : public CMA_vst_rack_qx::SendMessageBridge {
public:
    explicit CountedBridge(int& deleted) : deleted_(deleted) {}
    ~CountedBridge() override { ++deleted_; }

private:
    int& deleted_;
};

TEST(AssistantOwnership, AnOwnedBridgeGoesWithTheAssistantOnly) {
    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    int deleted = 0;
    CountedBridge kept(deleted);
    { Assistant assistant(&manager, servedCoreModelSpec(true), &kept); }
    EXPECT_EQ(deleted, 0);
    {
        Assistant assistant(&manager, servedCoreModelSpec(true), new CountedBridge(deleted),
                            nullptr, true);
    }
    EXPECT_EQ(deleted, 1);
}

// Attaching another set does not move the subscriptions: the assistant still undoes them on the
// set it serves, so both sets outlive it cleanly.
TEST(AssistantOwnership, SubscriptionsStayWithTheServedSet) {
    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    krqx::test::RecordingSendMessageBridge bridge;
    CoreModelServer other(&manager, servedCoreModelSpec(true));
    {
        Assistant assistant(&manager, servedCoreModelSpec(true), &bridge);
        assistant.setCoreModel(&other);
    }
    other.multi()->part(0)->param8.set(5, kPartVolume, false);
    EXPECT_THAT(bridge.sent, IsEmpty());
}

} // namespace
} // namespace cma_test
