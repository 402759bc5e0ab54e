/*
 * Follows an arpeggio edit from the model through the updater and checks two separate results:
 * which edit-compare flag it raises and whether a message reaches the bridge. A small spec with an
 * address at index 1 only is handed to the updater, which listens to the "param8" block of part
 * index 6. Each case sets the state and the origin of the change, edits that one parameter and
 * reads the flags of the multi and of voice parts 0 and 6. State and origin together decide the
 * outcome, and sending and marking can differ in both directions.
 */
#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/arpeggio/ArpeggioUpdaterToSendMIDIMeassage.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include <gtest/gtest.h>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

// The tables are indexed by parameter, so the edit below has to use index 1, the one entry that is
// not null in the multi, normal and drum tables.
inline constexpr const unsigned char* sysExTestArpMultiTable[4] = {nullptr, SX::MLT::ER_RETURN,
                                                                   nullptr, nullptr};
inline constexpr const unsigned char* sysExTestArpNormalTable[4] = {nullptr, SX::NML::ER_RETURN,
                                                                    nullptr, nullptr};
inline constexpr const unsigned char* sysExTestArpDrumTable[4] = {nullptr, SX::DRM::ER_RETURN,
                                                                  nullptr, nullptr};
inline constexpr unsigned char sysExSpecTestArpTable[4] = {1, 1, 1, 1};
using ArpSpec =
    CommonParamsSysExSpecIFaceTableForAllMode<unsigned char, 4, sysExTestArpMultiTable,
                                              sysExTestArpNormalTable, sysExTestArpDrumTable,
                                              sysExSpecTestArpTable>;

class ArpeggioEditFlag : public VoiceSetTransmissionTest {
protected:
    unsigned char multiFlag() {
        unsigned char v = 0;
        models.additionalModel.multi.param8.get(v, ADD::Multi_ModeEditCompare, false);
        return v;
    }
    unsigned char voiceFlag(unsigned int part) {
        unsigned char v = 0;
        models.additionalModel.voice.part(part)->param8.get(v, ADD::VoicePart_ModeEditCompare,
                                                            false);
        return v;
    }
    // Resets the two flags a case may raise. Part 6's own flag is left out because every case
    // expects it to stay off.
    void clearFlags() {
        models.additionalModel.multi.param8.set(EditFlag_Off, ADD::Multi_ModeEditCompare, true);
        models.additionalModel.voice.part(0)->param8.set(EditFlag_Off,
                                                         ADD::VoicePart_ModeEditCompare, true);
    }
};

TEST_F(ArpeggioEditFlag, MarksTheFirstVoiceInTheVoiceStateAndTheMultiOtherwise) {
    ArpSpec spec;
    ArpeggioUpdaterToSendMIDIMeassage<unsigned char> updater{&assistant, &bridge, &spec,
                                                             &sysExBuffer};
    // Locals are destroyed in reverse order, so the subscription goes before the updater and the
    // spec that it depends on.
    Subscription s(root.parts[6].param8, updater);

    struct Case {
        unsigned int state;
        unsigned int origin;
        unsigned char voiceFlag, multiFlag;
        bool sent;
    };
    // The origin separates the two results: a change from the instrument marks but is not sent
    // back, a request answer is sent without marking, and a derived change does neither.
    const Case cases[] = {
        {StateTyp_GeneralVoice, GroupId_UserEdit, EditFlag_On, EditFlag_Off, true},
        {StateTyp_GeneralMulti, GroupId_UserEdit, EditFlag_Off, EditFlag_On, true},
        // Nothing is sent in the demo state, but the edit still counts.
        {StateTyp_GeneralDemo, GroupId_UserEdit, EditFlag_Off, EditFlag_On, false},
        {StateTyp_GeneralVoice, GroupId_FromInstrument, EditFlag_On, EditFlag_Off, false},
        {StateTyp_GeneralVoice, GroupId_Derived, EditFlag_Off, EditFlag_Off, false},
        {StateTyp_GeneralMulti, GroupId_RequestAnswer, EditFlag_Off, EditFlag_Off, true},
    };
    // Counts up from 10 to 15 over the six cases, so no case writes the value the one before it
    // left.
    unsigned char value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " origin " << c.origin);
        assistant.setState(c.state);
        clearFlags();
        bridge.clear();
        // The origin is set only after the flags are cleared, so the clearing does not run under
        // it, and it is taken back right after the edit.
        assistant.groups().setup(c.origin);
        edit(6, 1, value++);
        assistant.groups().returns();
        EXPECT_EQ(voiceFlag(0), c.voiceFlag);
        // The edit was made on part index 6, yet in the voice state the mark belongs to voice part
        // 0.
        EXPECT_EQ(voiceFlag(6), EditFlag_Off);
        EXPECT_EQ(multiFlag(), c.multiFlag);
        EXPECT_EQ(bridge.sent.size(), c.sent ? 1u : 0u);
    }
}

} // namespace
} // namespace cma_test
