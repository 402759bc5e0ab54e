/*
 * Checks how single characters arriving by message are stored in multi, voice, micro tuning and
 * quick setup names and how requests read them back. The fixture places one handler per character
 * position and gives four names a known text; the tests then send characters by address and read
 * the whole name through nameOf. A name ends at its first zero, which decides both what a write
 * leaves readable and what a request returns.
 */
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/ReceivedVoiceHandlers.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

namespace cma_test {
namespace {

using ::testing::ElementsAre;

template <unsigned int N> std::string nameOf(ModelSrv_vst_rack_qx::ModelLeafString<N>& leaf) {
    char text[N] = {};
    leaf.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
    return std::string(text, strnlen(text, N - 1));
}

template <unsigned int N>
void setName(ModelSrv_vst_rack_qx::ModelLeafString<N>& leaf, const char* name) {
    // Filled with zeros and copied to at most N - 1 characters, so the text stays terminated even
    // when name is too long.
    char text[N] = {};
    std::strncpy(text, name, N - 1);
    leaf.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), true);
}

class ReceivedName : public ReceivedParamTest {
protected:
    ReceivedName() {
        // The state tests are the dispatchers'; these trees take every state.
        for (std::uint8_t low = 0; low < 20; ++low) {
            // The low address byte is the character position, so each position needs a handler
            // built with the same number.
            place<SysExHigh>(0x36, {0x00}, low, new RecevedMultiCommonName(low, 1));
            place<SysExHigh>(0x40, {0x00}, low, new RecevedVoiceCommonName(low, 1));
            place<SysExHigh>(0x00, {0x50, 0x51, 0x52}, low, new RecevedMicroTuningName(low, 1));
        }
        for (std::uint8_t low = 0; low < 8; ++low)
            place<SysExHigh>(0x00, {0x60, 0x61, 0x62}, low, new RecevedQuickSetupName(low, 1));
        setName(multi().common.name, "Mix");
        setName(voice(0).common.name, "Pad");
        setName(system().microTuning(2)->name, "Scale");
        setName(system().quickSetup(2)->name, "Setup");
    }
};

TEST_F(ReceivedName, ColonIsStoredAsASpaceInMultiAndVoiceNamesOnly) {
    // Position 1 of "Mix" is the i, so the result is "M x"; the micro tuning and quick setup names
    // keep the colon as received.
    EXPECT_EQ(change({0x36, 0x00, 0x01}, {':'}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x40, 0x00, 0x02}, {':'}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x00, 0x52, 0x00}, {':'}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x00, 0x62, 0x04}, {':'}), ReceiveResult_Handled);
    EXPECT_EQ(nameOf(multi().common.name), "M x");
    EXPECT_EQ(nameOf(voice(0).common.name), "Pa ");
    EXPECT_EQ(nameOf(system().microTuning(2)->name), ":cale");
    EXPECT_EQ(nameOf(system().quickSetup(2)->name), "Setu:");
    EXPECT_EQ(nameOf(system().microTuning(1)->name).find(':'), std::string::npos);
}

TEST_F(ReceivedName, NameIsKeptUpToItsFirstZero) {
    EXPECT_EQ(change({0x36, 0x00, 0x03}, {'s'}), ReceiveResult_Handled); // extends the text
    EXPECT_EQ(nameOf(multi().common.name), "Mixs");
    EXPECT_EQ(change({0x36, 0x00, 0x13}, {'Z'}), ReceiveResult_Handled); // beyond: lost
    EXPECT_EQ(nameOf(multi().common.name), "Mixs");
    EXPECT_EQ(change({0x36, 0x00, 0x01}, {0x00}), ReceiveResult_Handled); // cuts it
    EXPECT_EQ(nameOf(multi().common.name), "M");
    // 0xBA is the colon with the top bit set: it is refused, not reduced to seven bits, and the
    // name stays.
    EXPECT_EQ(change({0x36, 0x00, 0x01}, {0xBA}), ReceiveResult_RefusedContent);
    EXPECT_EQ(nameOf(multi().common.name), "M");
}

TEST_F(ReceivedName, RequestIsAnsweredWithTheStoredCharacterOrZero) {
    EXPECT_EQ(request({0x36, 0x00, 0x02}), ReceiveResult_Handled);
    // Position 0x13 is behind the end of "Mix" and is answered with zero rather than with silence.
    EXPECT_EQ(request({0x36, 0x00, 0x13}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x00, 0x62, 0x07}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x00, 0x52, 0x01}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(),
                ElementsAre(sent({0x36, 0x00, 0x02, 'x'}), sent({0x36, 0x00, 0x13, 0x00}),
                            sent({0x00, 0x62, 0x07, 0x00}), sent({0x00, 0x52, 0x01, 'c'})));

    // Voice names are answered from part 1's voice, whichever part is edited.
    bridge.clear();
    assistant.setPartSetControl(3);
    EXPECT_EQ(request({0x40, 0x00, 0x00}), ReceiveResult_Handled);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x40, 0x00, 0x00, 'P'})));

    // The answer follows the device-number rule of the send tools.
    bridge.clear();
    assistant.setDeviceNumber(17);
    // Handled, although nothing is sent: the result does not tell whether an answer went out.
    EXPECT_EQ(request({0x36, 0x00, 0x00}), ReceiveResult_Handled);
    EXPECT_TRUE(bridge.sent.empty());
}

} // namespace
} // namespace cma_test
