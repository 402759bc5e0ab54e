/*
 * Checks how a renamed text leaf becomes one parameter change per character position. Each test
 * builds a spec over an address table and an updater that uses it with the fixture's assistant,
 * bridge and sysExBuffer, subscribes the updater to one leaf, renames the leaf and reads
 * bridge.sent. The leaf must be unsubscribed before the test returns, because the updater is a
 * local while the leaf lives in the fixture.
 */
#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/addresses/SystemSysExTables.h"
#include "cma/send/system/MicroTuningNameSysExSpecIFaceTable.h"
#include "cma/send/system/QuickSetupNameSysExSpecIFaceTable.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gmock/gmock.h>

#include <cstring>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

// Eight positions with no address for the last, so that a full-length name still meets a null
// entry.
inline constexpr const unsigned char* sysExTestQuickSetupNameTable[8] = {
    SX::SYS::QS_NAME1, SX::SYS::QS_NAME2, SX::SYS::QS_NAME3, SX::SYS::QS_NAME4,
    SX::SYS::QS_NAME5, SX::SYS::QS_NAME6, SX::SYS::QS_NAME7, nullptr};

template <unsigned int N> class NamedNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    NamedNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : ModelNode(parent, name) {}
    ModelLeafStr<N + 1> name{this, "name"};
};

class SystemNamesRoot : public LocalRoot {
public:
    explicit SystemNamesRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : LocalRoot(manager) {
        // Runs after the member arrays are constructed, so the whole tree exists by then; the base
        // constructor would be too early.
        start();
    }
    ModelSrv_vst_rack_qx::ModelNodeArray<NamedNode<20>, 8> scales{this, "microTunings"};
    ModelSrv_vst_rack_qx::ModelNodeArray<NamedNode<8>, 3> quickSetups{this, "quickSetups"};
};

template <unsigned int N> void rename(ModelLeafStr<N>& leaf, const char* text) {
    // The zero-filled image and the N - 1 limit keep the last byte 0 even when text is too long.
    char image[N] = {};
    std::strncpy(image, text, N - 1);
    leaf.setToServer(image, ModelPartIndex_All, leaf.getRoot(), true);
}

class SystemNameTransmission : public TransmissionTest {
protected:
    SystemNamesRoot names{&manager};
};

TEST_F(SystemNameTransmission, ScaleNameCarriesTheScaleInEveryState) {
    MicroTuningNameSysExSpecIFaceTable<20, sysExMicroTuningNameTable> spec;
    StringUpdaterToSendMIDIMeassage updater{&assistant, &bridge, &spec, &sysExBuffer};
    auto& leaf = names.scales[2].name;
    leaf.subscribe(&updater, false, ModelPartIndex_All);

    for (unsigned int state :
         {StateTyp_GeneralMulti, StateTyp_GeneralVoice, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        assistant.setState(state);
        bridge.clear();
        // Multi and voice both write Ja, so the voice pass also shows that an unchanged text is
        // sent again.
        rename(leaf, state == StateTyp_GeneralDemo ? "Z" : "Ja");
        ASSERT_EQ(bridge.sent.size(), 20u);
        // 0x52 is 0x50 plus scale index 2, and the byte after it is the position, up to 0x13 for
        // the twentieth.
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x52, 0x00,
                                state == StateTyp_GeneralDemo ? 'Z' : 'J', 0xF7));
        EXPECT_THAT(bridge.sent[19].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x52, 0x13, 0x00, 0xF7));
    }
    leaf.unsubscribe(&updater, false);
}

TEST_F(SystemNameTransmission, QuickSetupNameSkipsPositionsWithoutAddress) {
    QuickSetupNameSysExSpecIFaceTable<8, sysExTestQuickSetupNameTable> spec;
    StringUpdaterToSendMIDIMeassage updater{&assistant, &bridge, &spec, &sysExBuffer};
    auto& leaf = names.quickSetups[1].name;
    leaf.subscribe(&updater, false, ModelPartIndex_All);

    rename(leaf, "Live");
    ASSERT_EQ(bridge.sent.size(), 7u); // the last position has no address
    EXPECT_THAT(bridge.sent[3].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x61, 0x03, 'e', 0xF7));
    leaf.unsubscribe(&updater, false);
}

} // namespace
} // namespace cma_test
