/*
 * Runs the other kinds of updater through the same path as the block converter: a model edit
 * reaches the subscribed updater, which sends to the bridge or, while a tone-generator bulk runs,
 * collects or diverts the value. One kind sends both outputs, one only MIDI, one a name character
 * by character, and one only tone-generator commands. Each test subscribes its own updater to the
 * fixture's model and has to release it before that updater goes out of scope.
 */
#include "cma/send/MIDIMeassageSpecInterface.h"
#include "cma/send/PartParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/UpdaterToSendBulkMeassage.h"
#include "cma/send/UpdaterToSendMIDIMeassage.h"
#include "cma/send/UpdaterToSendTGInterface.h"
#include "cma/send/multi/CommonNameSysExSpecIFaceTableForPerfMode.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

using TestPartSpec = PartParamsSysExSpecIFaceTableForMultiMode<unsigned char, 4, sysExTestPartTable,
                                                               sysExSpecTestPartTable>;
using TestEveryStateSpec =
    MIDIMeassageSpecInterface<unsigned char, 4, sysExTestPartTable, sysExSpecTestPartTable>;
using TestNameSpec = CommonNameSysExSpecIFaceTableForPerfMode<20, sysExMultiNameTable>;

// Subscribes an updater to one part's block for the length of a test.
template <typename U> class Subscription {
public:
    Subscription(ModelParams<unsigned char>& block, U& updater) : block(block), updater(updater) {
        block.subscribe(&updater, false, ModelPartIndex_All);
    }
    // Tests declare the subscription after the updater, so it is destroyed first and the block
    // lets go while the updater still exists.
    ~Subscription() { block.unsubscribe(&updater, false); }

private:
    // Both references are borrowed; block and updater must outlive this object.
    ModelParams<unsigned char>& block;
    U& updater;
};

class BulkConverter : public UpdaterToSendBulkMeassage<unsigned char, 4> {
public:
    using UpdaterToSendBulkMeassage::UpdaterToSendBulkMeassage;
    // The status bytes in the order they were announced, so a test can tell how often and with
    // which device number the hook ran.
    std::vector<unsigned char> introductions;

protected:
    void sendMidiMessageIntroduction(ModelPart*, unsigned char, unsigned int,
                                     unsigned char status) override {
        introductions.push_back(status);
    }
};

using UpdaterVariants = TransmissionTest;

// With the bulk action on, edits only fill the buffer; with it off, the same updater sends at
// once.
TEST_F(UpdaterVariants, BulkUpdaterCollectsWhileATgBulkRuns) {
    TestPartSpec spec;
    BulkConverter converter{&assistant, &bridge, &spec, tgiTestPartTable, &tgBuffer, &sysExBuffer};
    Subscription s(root.parts[3].param8, converter);

    assistant.actions().on(ActionStatus_Execut_SendTgiBulk);
    edit(3, 1, 10);
    edit(3, 2, 20);
    edit(3, 3, 30); // no tone-generator code: nothing collected
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
    ASSERT_EQ(tgBuffer.entryCount(), 2u);
    // An entry is eight bytes long with the value in its last byte, so the two values sit at 7 and
    // 15.
    EXPECT_EQ(tgBuffer.entries()[7], 10);
    EXPECT_EQ(tgBuffer.entries()[15], 20);
    assistant.actions().off(ActionStatus_Execut_SendTgiBulk);
    // Switching the action off does not send or drop what was collected, so the two entries are
    // removed before the direct edit is checked.
    tgBuffer.empty();

    assistant.setDeviceNumber(3);
    edit(3, 1, 11);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x13, 0x7F, 0x03, 0x37, 0x03, 0x0E, 11, 0xF7));
    // Only the direct edit was announced: 0x10 with device number 3 gives 0x13, and the three
    // edits during the bulk left no trace here.
    EXPECT_THAT(converter.introductions, ElementsAre(0x13));
    EXPECT_EQ(bridge.tg.size(), 1u);
}

// Counts two hooks: the edit flag, and the call that takes the place of sending while a bulk runs.
class MidiOnlyUpdater : public UpdaterToSendMIDIMeassage<unsigned char> {
public:
    using UpdaterToSendMIDIMeassage::UpdaterToSendMIDIMeassage;
    int editFlags = 0;
    int toBulk = 0;

protected:
    void execEditFlag(ModelPart*, unsigned int) override { ++editFlags; }
    void sendMessageToBulk(ModelPart*, const unsigned char&, unsigned int) override { ++toBulk; }
};

TEST_F(UpdaterVariants, MidiOnlyUpdaterSendsInEveryStateWithoutToneGenerator) {
    TestEveryStateSpec spec;
    MidiOnlyUpdater updater{&assistant, &bridge, &spec, &sysExBuffer};
    Subscription s(root.parts[0].param8, updater);

    // In these two states the block converter for the multi sends no MIDI; the table used here is
    // not bound to a state.
    for (unsigned int state : {StateTyp_GeneralVoice, StateTyp_GeneralDemo}) {
        bridge.clear();
        assistant.setState(state);
        edit(0, 2, 5);
        ASSERT_EQ(bridge.sent.size(), 1u);
        // The every-state table keeps its own middle byte.
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x00, 0x0F, 5, 0xF7));
    }
    EXPECT_TRUE(bridge.tg.empty());
    EXPECT_EQ(updater.editFlags, 2);

    bridge.clear();
    // A value that came from the instrument is not sent back to it, yet it still counts as an
    // edit.
    assistant.groups().setup(GroupId_FromInstrument);
    edit(0, 2, 6);
    assistant.groups().returns();
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(updater.editFlags, 3);

    assistant.actions().on(ActionStatus_Execut_SendTgiBulk);
    edit(0, 2, 7);
    EXPECT_EQ(updater.toBulk, 1);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(UpdaterVariants, NameGoesOutOneMessagePerCharacter) {
    TestNameSpec spec;
    StringUpdaterToSendMIDIMeassage updater{&assistant, &bridge, &spec, &sysExBuffer};
    // Subscription accepts only blocks of unsigned char, so the name is subscribed by hand and
    // released at the end of the test.
    root.name.subscribe(&updater, false, ModelPartIndex_All);

    auto rename = [&](const char* text) {
        // One byte longer than the name and filled with zeros: strncpy copies 20 characters at
        // most, so the image stays terminated even for a full-length name.
        char image[21] = {};
        std::strncpy(image, text, 20);
        root.name.setToServer(image, ModelPartIndex_All, root.name.getRoot(), true);
    };
    rename("AB");
    // The whole name goes out regardless of its length: "AB" gives two letters and 18 zero
    // characters, with the position in the last address byte.
    ASSERT_EQ(bridge.sent.size(), 20u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x00, 0x00, 'A', 0xF7));
    EXPECT_THAT(bridge.sent[1].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x00, 0x01, 'B', 0xF7));
    for (unsigned int c = 2; c < 20; ++c) {
        EXPECT_THAT(bridge.sent[c].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x00, c, 0x00, 0xF7));
    }

    // Characters outside seven bits (here the end byte itself) go out as spaces.
    bridge.clear();
    rename("A\xF7\xE9");
    ASSERT_EQ(bridge.sent.size(), 20u);
    EXPECT_EQ(bridge.sent[1].message[8], ' ');
    EXPECT_EQ(bridge.sent[2].message[8], ' ');

    bridge.clear();
    // The name follows the state, unlike the every-state table above: in the voice state a rename
    // sends nothing.
    assistant.setState(StateTyp_GeneralVoice);
    rename("CD");
    EXPECT_TRUE(bridge.sent.empty());
    // The model outlives the local updater and must not keep a pointer to it.
    root.name.unsubscribe(&updater, false);
}

// One command word, then one entry for each of the four parameters; a null entry means that the
// parameter has no code and is skipped.
inline constexpr TGInterfaceTable<4> tgiTestOnlyTable = {0xF0000100u,
                                                         {TG::VS_DRUM, nullptr, nullptr, nullptr}};
using TestTgUpdater = UpdaterToSendTGInterface<unsigned char, 4, tgiTestOnlyTable>;

TEST_F(UpdaterVariants, ToneGeneratorOnlyUpdater) {
    TestTgUpdater updater{&assistant, &bridge, &tgBuffer};
    Subscription s(root.parts[0].param8, updater);
    edit(0, 0, 9);
    edit(0, 1, 9); // no code
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000100u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0x2F, 0, 0, 0, 0, 0, 0, 9));
    EXPECT_TRUE(bridge.sent.empty());

    // The answer to a request is not passed to the tone generator, so the count stays at the one
    // command sent before.
    assistant.groups().setup(GroupId_RequestAnswer);
    edit(0, 0, 10);
    assistant.groups().returns();
    EXPECT_EQ(bridge.tg.size(), 1u);

    assistant.actions().on(ActionStatus_Execut_SendTgiBulk);
    edit(0, 0, 11);
    EXPECT_EQ(bridge.tg.size(), 1u);
    // The edit during the bulk waits in the buffer instead of going out.
    EXPECT_EQ(tgBuffer.entryCount(), 1u);
}

} // namespace
} // namespace cma_test
