#include "cma/send/EffectUpdaterToSendBulkMeassage.h"
#include "cma/send/EffectUpdaterToSendMeassage.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/multi/AudioPartParam8SysExSpecIFaceTableForMultiMode.h"
#include "cma/send/multi/MasterEffectParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

// An effect block: bank MSB, bank LSB, type, category, template number, parameters 1 to 16.
constexpr ParamSpecEntry<unsigned short> kEffectRows[] = {
    {"MSB", 128, 127, 0, 0, 0, nullptr},      {"LSB", 128, 127, 0, 0, 0, nullptr},
    {"Type", 128, 127, 0, 0, 0, nullptr},     {"Category", 128, 127, 0, 0, 0, nullptr},
    {"Template", 128, 127, 0, 0, 0, nullptr}, {"P1", 16384, 16383, 0, 0, 0, nullptr},
    {"P2", 16384, 16383, 0, 0, 0, nullptr},   {"P3", 16384, 16383, 0, 0, 0, nullptr},
    {"P4", 16384, 16383, 0, 0, 0, nullptr},   {"P5", 16384, 16383, 0, 0, 0, nullptr},
    {"P6", 16384, 16383, 0, 0, 0, nullptr},   {"P7", 16384, 16383, 0, 0, 0, nullptr},
    {"P8", 16384, 16383, 0, 0, 0, nullptr},   {"P9", 16384, 16383, 0, 0, 0, nullptr},
    {"P10", 16384, 16383, 0, 0, 0, nullptr},  {"P11", 16384, 16383, 0, 0, 0, nullptr},
    {"P12", 16384, 16383, 0, 0, 0, nullptr},  {"P13", 16384, 16383, 0, 0, 0, nullptr},
    {"P14", 16384, 16383, 0, 0, 0, nullptr},  {"P15", 16384, 16383, 0, 0, 0, nullptr},
    {"P16", 16384, 16383, 0, 0, 0, nullptr},
};
// Distinct code bytes, so that an entry shows which parameter it belongs to.
inline constexpr unsigned char kCodeTemplate[4] = {0x10, 0x11, 0x12, 0x13};
inline constexpr unsigned char kCodeParameter[4] = {0x20, 0x21, 0x22, 0x23};
inline constexpr TGInterfaceTable<21> tgiTestEffectTable = {
    0xF0000500u,
    {nullptr,        nullptr,        nullptr,        nullptr,        kCodeTemplate,  kCodeParameter,
     kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter,
     kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter, kCodeParameter,
     kCodeParameter, kCodeParameter, kCodeParameter}};

using TestMasterEffectSpec = MasterEffectParamsSysExSpecIFaceTableForMultiMode<
    unsigned short, 21, sysExMultiMasterEffectParam16Table, sysExSpecMasterEffectParam16Table>;

class EffectRoot : public LocalRoot {
public:
    explicit EffectRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : LocalRoot(manager) {
        start();
        effect.initilalize(this, 0, 20);
    }
    ParamSpecInterface<unsigned short> spec{kEffectRows};
    ModelParams<unsigned short> effect{this, "masterEffect", &spec};
};

template <typename Updater> class EffectTransmissionTest : public TransmissionTest {
protected:
    void SetUp() override { effects.effect.subscribe(&updater, false, ModelPartIndex_All); }
    void TearDown() override { effects.effect.unsubscribe(&updater, false); }
    void set(unsigned int index, unsigned short value) { effects.effect.set(value, index, true); }

    EffectRoot effects{&manager};
    TestMasterEffectSpec spec;
    Updater updater{&assistant, &bridge, &spec, tgiTestEffectTable, &tgBuffer, &sysExBuffer};
};

using MasterEffectTransmission = EffectTransmissionTest<EffectUpdaterToSendMeassage<21>>;
using MasterEffectBulkTransmission = EffectTransmissionTest<EffectUpdaterToSendBulkMeassage<21>>;

TEST_F(MasterEffectTransmission, TypeTravelsAsBankMsbAndLsb) {
    set(0, 2); // the MSB has no address of its own
    EXPECT_TRUE(bridge.sent.empty());
    set(1, 5);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x11, 0x00, 0x02, 0x05, 0xF7));

    bridge.clear();
    set(20, 300); // parameter 16, two seven-bit bytes
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x11, 0x21, 0x02, 0x2C, 0xF7));

    bridge.clear();
    assistant.setState(StateTyp_GeneralVoice);
    set(1, 6);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(MasterEffectTransmission, TemplateChangeMarksParameterEntriesUntilInitialized) {
    set(2, 5); // type
    set(3, 2); // category
    set(5, 300);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0x20, 0x21, 0x22, 0x23, 0, 0, 0x02, 0x2C));

    bridge.clear();
    set(4, 7);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0x10, 0x11, 0x12, 0x13, 0, 0, 0x82, 0x05));
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x11, 0x02, 0x07, 0xF7));

    set(6, 300);
    EXPECT_THAT(bridge.tg.back().data, ElementsAre(0x20, 0x21, 0x22, 0x23, 0, 0, 0x82, 0x2C));

    // Initialisation sends the template once more and ends the preset change.
    bridge.clear();
    updater.initialize(&effects.effect);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0x10, 0x11, 0x12, 0x13, 0, 0, 0x82, 0x05));
    set(6, 301);
    EXPECT_THAT(bridge.tg.back().data, ElementsAre(0x20, 0x21, 0x22, 0x23, 0, 0, 0x02, 0x2D));
    bridge.clear();
    updater.initialize(&effects.effect);
    EXPECT_TRUE(bridge.tg.empty());
}

TEST_F(MasterEffectBulkTransmission, TemplateInABulkIsNoPresetChange) {
    set(2, 1);
    assistant.actions().on(ActionStatus_Execut_SendTgiBulk);
    set(4, 3);
    set(5, 4);
    EXPECT_TRUE(bridge.tg.empty());
    EXPECT_TRUE(bridge.sent.empty());
    ASSERT_EQ(tgBuffer.entryCount(), 2u);
    const unsigned char* e = tgBuffer.entries();
    EXPECT_THAT(std::vector<unsigned char>(e, e + 16),
                ElementsAre(0x10, 0x11, 0x12, 0x13, 0, 0, 0x00, 0x01, 0x20, 0x21, 0x22, 0x23, 0, 0,
                            0x00, 0x04));
    assistant.actions().off(ActionStatus_Execut_SendTgiBulk);
}

inline constexpr const unsigned char* sysExTestAudioMultiTable[4] = {
    SX::MLT::MP_AUDIO_INPUT_MODE, SX::MLT::MP_AUDIO_INPUT_PART_VOLUME, nullptr, nullptr};
inline constexpr const unsigned char* sysExTestAudioVoiceTable[4] = {
    SX::SYS::MP_AUDIO_INPUT_MODE, SX::SYS::MP_AUDIO_INPUT_PART_VOLUME, nullptr, nullptr};
inline constexpr unsigned char sysExSpecTestAudioTable[4] = {1, 1, 1, 1};

TEST(AudioPartSpecInterface, AddressesByStateWithTheAudioPartInTheMiddleByte) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    MultiRoot root(&manager);
    AudioPartParam8SysExSpecIFaceTableForMultiMode<unsigned char, 4, sysExTestAudioMultiTable,
                                                   sysExTestAudioVoiceTable,
                                                   sysExSpecTestAudioTable>
        spec;
    const unsigned int multi = StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    spec.init(&root.parts[1].param8, multi);
    EXPECT_TRUE(spec.isCommandToParameterExists(multi, 1));
    EXPECT_EQ(spec.addressHigh(multi, 1), 0x39);
    EXPECT_EQ(spec.addressMid(multi, 1), 0x41);
    EXPECT_EQ(spec.addressLow(multi, 1), 0x01);
    EXPECT_FALSE(spec.isCommandToParameterExists(multi, 2));
    EXPECT_TRUE(spec.isCommandToParameterExists(StateTyp_GeneralVoice, 1));
    EXPECT_EQ(spec.addressHigh(StateTyp_GeneralVoice, 1), 0x00);
    EXPECT_EQ(spec.addressMid(StateTyp_GeneralVoice, 1), 0x41);
    EXPECT_FALSE(spec.isCommandToParameterExists(StateTyp_GeneralDemo, 1));
    EXPECT_FALSE(spec.isCommandToParameterExists(multi, 4));
}

} // namespace
} // namespace cma_test
