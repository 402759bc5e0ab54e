#include "cma/send/EffectParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"
#include "cma/send/voice/InsLParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/InsParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The first six indices of an insertion block: MSB, LSB (the type's address), type, category,
// template number, parameter 1.
inline constexpr const unsigned char* sysExTestNormalInsATable[6] = {nullptr,
                                                                     SX::NML::EA_TYPE,
                                                                     nullptr,
                                                                     nullptr,
                                                                     SX::NML::EA_TEMPLETE_NUMBER,
                                                                     SX::NML::EA_PARAMETER_1};
inline constexpr const unsigned char* sysExTestDrumInsATable[6] = {nullptr,
                                                                   SX::DRM::EA_TYPE,
                                                                   nullptr,
                                                                   nullptr,
                                                                   SX::DRM::EA_TEMPLETE_NUMBER,
                                                                   SX::DRM::EA_PARAMETER_1};
inline constexpr const unsigned char* sysExTestMultiInsATable[6] = {nullptr,
                                                                    SX::MLT::EA_TYPE,
                                                                    nullptr,
                                                                    nullptr,
                                                                    SX::MLT::EA_TEMPLETE_NUMBER,
                                                                    SX::MLT::EA_PARAMETER_1};
inline constexpr unsigned char sysExSpecTestInsATable[6] = {0, 2, 0, 0, 1, 2};
// The insertion L block: all 37 indices, of which the type and parameter 24 (index 28) have an
// address here.
inline constexpr const unsigned char* sysExTestNormalInsLTable[37] = {nullptr,
                                                                      SX::NML::EL_TYPE,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      SX::NML::EL_PARAMETER_24};
inline constexpr const unsigned char* sysExTestDrumInsLTable[37] = {nullptr,
                                                                    SX::DRM::EL_TYPE,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    SX::DRM::EL_PARAMETER_24};

using InsASpec =
    InsParamsSysExSpecIFaceTableForVoiceMode<unsigned short, 6, sysExTestNormalInsATable,
                                             sysExTestDrumInsATable, sysExSpecTestInsATable>;
using InsLSpec =
    InsLParamsSysExSpecIFaceTableForVoiceMode<unsigned short, 21, sysExTestNormalInsLTable,
                                              sysExTestDrumInsLTable, sysExSpecInsLParam16Table>;
using MultiInsASpec =
    EffectParamsSysExSpecIFaceTableForAllMode<unsigned short, 6, sysExTestMultiInsATable,
                                              sysExTestNormalInsATable, sysExTestDrumInsATable,
                                              sysExSpecTestInsATable>;

inline constexpr TGInterfaceTable<21> tgiNoCodes21 = {0xF0000600u, {}};
inline constexpr TGInterfaceTable<37> tgiNoCodes37 = {0xF0000600u, {}};

std::vector<unsigned char> change2(unsigned char high, unsigned char mid, unsigned char low,
                                   unsigned char msb, unsigned char lsb) {
    return krqx::test::parameterChange(high, mid, low, {msb, lsb});
}

// The last message sent to an address, or an empty message.
std::vector<unsigned char> lastTo(const krqx::test::RecordingSendMessageBridge& bridge,
                                  const unsigned char* address) {
    for (auto it = bridge.sent.rbegin(); it != bridge.sent.rend(); ++it) {
        const auto& m = it->message;
        if (m.size() > 7 && m[5] == address[0] && m[6] == address[1] && m[7] == address[2]) {
            return m;
        }
    }
    return {};
}

class VoiceEffectTransmission : public VoiceSetTransmissionTest {
protected:
    // Insertion type "2 Modulator" (3/16), written as the editor does: MSB, then LSB.
    template <typename Block> void chooseModulator(Block& block) {
        block.set(3, 0, true);
        block.set(16, 1, true);
    }
};

TEST_F(VoiceEffectTransmission, InsertionTypeJoinsMsbAndLsbAtTheVoicesAddress) {
    InsASpec spec;
    UpdaterToSendMeassage<unsigned short, 21> updater{&assistant,   &bridge,   &spec,
                                                      tgiNoCodes21, &tgBuffer, &sysExBuffer};
    auto& block = voice(4).insertion.blocks[0].getParam16();
    Subscription s(block, updater);

    assistant.setState(StateTyp_GeneralVoice);
    chooseModulator(block);
    EXPECT_THAT(lastTo(bridge, SX::NML::EA_TYPE),
                ElementsAreArray(change2(0x40, 0x03, 0x00, 3, 16)));

    // The type comes from the voice the part plays in the model set, a drum voice now.
    bridge.clear();
    setVoiceType(4, 1);
    block.set(100, 5, true);
    EXPECT_THAT(lastTo(bridge, SX::DRM::EA_PARAMETER_1),
                ElementsAreArray(change2(0x46, 0x03, 0x03, 0, 100)));

    bridge.clear();
    assistant.setState(StateTyp_GeneralDemo);
    block.set(101, 5, true);
    EXPECT_TRUE(bridge.sent.empty());

    // Without a model set nothing knows the voice: nothing goes out.
    assistant.setState(StateTyp_GeneralMulti);
    assistant.setCoreModel(nullptr);
    block.set(102, 5, true);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(VoiceEffectTransmission, InsertionLReachesParametersBeyondItsReportedCount) {
    InsLSpec spec;
    EXPECT_EQ(spec.parameterSum(), 21u);
    UpdaterToSendMeassage<unsigned short, 37> updater{&assistant,   &bridge,   &spec,
                                                      tgiNoCodes37, &tgBuffer, &sysExBuffer};
    auto& block = voice(0).insertion.param16;
    Subscription s(block, updater);
    assistant.setState(StateTyp_GeneralVoice);

    block.set(13, 0, true);
    block.set(96, 1, true); // the vocoder
    EXPECT_THAT(lastTo(bridge, SX::NML::EL_TYPE),
                ElementsAreArray(change2(0x40, 0x05, 0x00, 13, 96)));
    bridge.clear();
    block.set(100, 28, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change2(0x40, 0x05, 0x31, 0, 100)));
}

TEST_F(VoiceEffectTransmission, AllModeEffectJoinsTheTypeForTheMultiAndTheVoice) {
    MultiInsASpec spec;
    spec.initAssistant(&assistant);
    UpdaterToSendMeassage<unsigned short, 21> updater{&assistant,   &bridge,   &spec,
                                                      tgiNoCodes21, &tgBuffer, &sysExBuffer};
    // Any insertion block stands for the multi's here; the first part's voice decides in the
    // voice state.
    auto& block = voice(7).insertion.blocks[1].getParam16();
    Subscription s(block, updater);

    chooseModulator(block);
    EXPECT_THAT(lastTo(bridge, SX::MLT::EA_TYPE),
                ElementsAreArray(change2(0x36, 0x03, 0x00, 3, 16)));
    bridge.clear();
    assistant.setState(StateTyp_GeneralVoice);
    setVoiceType(0, 1);
    block.set(32, 1, true); // "TQF Chorus"
    EXPECT_THAT(lastTo(bridge, SX::DRM::EA_TYPE),
                ElementsAreArray(change2(0x46, 0x03, 0x00, 3, 32)));
}

} // namespace
} // namespace cma_test
