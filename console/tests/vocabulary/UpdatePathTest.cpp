#include "console/tests/support/ConsoleFixture.h"

#include "memapi/tests/support/TestView.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <vector>

namespace {

using console_test::ConsoleFixture;
using namespace EditorValues;

class UpdatePathTest : public ConsoleFixture {
protected:
    UpdatePathTest() {
        for (short flag = kEditFlagAll; flag <= kEditFlagVst; ++flag)
            for (short part = 0; part < 16; ++part)
                setEditorValue(kEditFlag, flag, 0, part);
    }
    ~UpdatePathTest() override {
        if (api)
            api->setVoiceModeMaps(false);
    }
    struct Flags {
        int all, global, multi, vst, voice;
    };
    Flags flags(short part = 0) const {
        return {editorValue(kEditFlag, kEditFlagAll), editorValue(kEditFlag, kEditFlagGlobal),
                editorValue(kEditFlag, kEditFlagMulti), editorValue(kEditFlag, kEditFlagVst),
                editorValue(kEditFlag, kEditFlagVoice, part)};
    }
    // A value other than the parameter's current one.
    int otherValue(short element, short param, short channel) const {
        const int now = editorValue(element, param, channel);
        return now == api->MAPI_getIndParamMax(element, param, channel, nullptr)
                   ? api->MAPI_getIndParamMin(element, param, channel, nullptr)
                   : now + 1;
    }
    void edit(short element, short param, short channel) {
        setEditorValue(element, param, otherValue(element, param, channel), channel);
    }
};

TEST_F(UpdatePathTest, EditsRaiseTheEditFlagsOfWhatTheyChange) {
    struct Case {
        const char* what;
        short element, param, channel;
        bool voiceMode;
        Flags expected; // all, global, multi, vst, voice of the channel's part
    };
    for (const Case& c : {
             Case{"a part's volume", 47, 12, 3, false, {1, 0, 1, 1, 0}},
             Case{"a voice's volume", 59, 20, 2, false, {1, 0, 0, 1, 1}},
             Case{"a micro tuning", 26, 1, 0, false, {1, 1, 0, 1, 0}},
             Case{"the master volume", 1, 1, 0, false, {1, 1, 0, 1, 0}},
             Case{"the device number", 1, 24, 0, false, {0, 0, 0, 0, 0}},
             // In voice mode the multi's master EQ shows the system's: a global edit.
             Case{"the master EQ in voice mode", 42, 1, 0, true, {1, 1, 0, 1, 0}},
             Case{"the multi's reverb in voice mode", 38, 1, 0, true, {1, 0, 0, 1, 1}},
         }) {
        SCOPED_TRACE(c.what);
        for (short flag = kEditFlagAll; flag <= kEditFlagVst; ++flag)
            for (short part = 0; part < 16; ++part)
                setEditorValue(kEditFlag, flag, 0, part);
        api->setVoiceModeMaps(c.voiceMode);
        edit(c.element, c.param, c.channel);
        const Flags got = flags(c.channel);
        EXPECT_EQ(got.all, c.expected.all);
        EXPECT_EQ(got.global, c.expected.global);
        EXPECT_EQ(got.multi, c.expected.multi);
        EXPECT_EQ(got.vst, c.expected.vst);
        EXPECT_EQ(got.voice, c.expected.voice);
    }
}

TEST_F(UpdatePathTest, AFlagClearedBetweenTwoEditsIsRaisedAgain) {
    // Edits in a row find their flags raised already; one cleared in between (a document saved)
    // is raised by the next edit, whichever flag it is.
    constexpr short kPart = 1;
    const short voiceVolume[] = {59, 20, kPart};
    for (const auto& [flag, channel] :
         {std::pair<short, short>{kEditFlagVst, 0}, {kEditFlagVoice, kPart}, {kEditFlagAll, 0}}) {
        edit(voiceVolume[0], voiceVolume[1], voiceVolume[2]);
        edit(voiceVolume[0], voiceVolume[1], voiceVolume[2]);
        setEditorValue(kEditFlag, flag, 0, channel);
        edit(voiceVolume[0], voiceVolume[1], voiceVolume[2]);
        const Flags got = flags(kPart);
        EXPECT_EQ(got.all, 1) << flag;
        EXPECT_EQ(got.vst, 1) << flag;
        EXPECT_EQ(got.voice, 1) << flag;
    }
}

TEST_F(UpdatePathTest, AnUpdateOfALeafWithoutAddressDoesNothing) {
    unsigned char unknown[4] = {};
    api->updateLeaf(unknown, 1);
    const Flags got = flags();
    EXPECT_EQ(got.all + got.global + got.multi + got.vst, 0);
}

TEST_F(UpdatePathTest, MutingAPartSwitchesSoloOffUnlessASynchronisationRuns) {
    setEditorValue(15, 2, 1); // kPartSoloParam8/kSoloSwitch
    ASSERT_EQ(editorValue(15, 2), 1);
    edit(16, 1, 3); // kPartMuteParam8/kMuteSwitch
    EXPECT_EQ(editorValue(15, 2), 0);

    setEditorValue(15, 2, 1);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    edit(16, 1, 4);
    EXPECT_EQ(editorValue(15, 2), 1);
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(UpdatePathTest, AVoiceChangeRunsFromItsTriggerToItsExecution) {
    constexpr short part = 5;
    std::vector<int> changed;
    QObject::connect(&qself(), &J5VQObject::voiceChanged, &qself(),
                     [&](int p) { changed.push_back(p); });
    // The instrument's program change begins: the model writes its trigger, which holds no
    // value of its own, with force.
    assistant().setCurrent(api->leafFromAddress(4, 2, part), 0, true); // kChangeTrigger
    EXPECT_EQ(editorValue(kEditorState, 15, part), 1);
    EXPECT_TRUE(api->isVoiceChangePending(part));
    EXPECT_FALSE(api->waitVoiceChange(part, 1));
    // Edits of the voice meanwhile are the change's, not the user's.
    edit(59, 20, part);
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagVoice, part), 0);

    assistant().setCurrent(api->leafFromAddress(4, 1, part), 0, true); // kChangeExecute
    EXPECT_EQ(editorValue(kEditorState, 15, part), 0);
    EXPECT_FALSE(api->isVoiceChangePending(part));
    EXPECT_TRUE(api->waitVoiceChange(part, 1));
    EXPECT_EQ(changed, std::vector<int>{part});
}

TEST_F(UpdatePathTest, SelectingAnArpeggioSlotChangesTheVoicesOfThePartsThatFollowIt) {
    // Parts 2 and 5 follow their arpeggio types; part 7 does not. Arpeggio type 1 suits voice 2
    // of the first preset bank (63/0), type 9 its voice 1.
    struct Part {
        short part;
        int followsArpeggio, typeInSlot4;
        int msb, lsb, program; // after the selection
    };
    const Part parts[] = {{2, 1, 1, 63, 0, 1}, {5, 1, 9, 63, 0, 0}, {7, 0, 1, 0, 0, 6}};
    for (const Part& p : parts) {
        setEditorValue(45, 1, 0, p.part); // kMultiPartVoice: bank 0/0, voice 7
        setEditorValue(45, 2, 0, p.part);
        setEditorValue(45, 3, 6, p.part);
        setEditorValue(47, 20, p.followsArpeggio, p.part); // kArpTypeToVoiceSwitch
        setEditorValue(54, 4, p.typeInSlot4, p.part);      // kAssignTypeSf4
    }
    QString before;
    ASSERT_EQ(api->MAPI_getVoiceName(2u, &before), S_OK);
    ASSERT_EQ(editorValue(55, 1), 0); // kReflect
    ASSERT_NE(editorValue(51, 7), 3);
    setEditorValue(51, 7, 3); // kArpeggioCommonParam8/kIndex: slot 4
    for (const Part& p : parts) {
        SCOPED_TRACE(p.part);
        EXPECT_EQ(editorValue(45, 1, p.part), p.msb);
        EXPECT_EQ(editorValue(45, 2, p.part), p.lsb);
        EXPECT_EQ(editorValue(45, 3, p.part), p.program);
    }
    // The program change loaded the voice into the part.
    QString after;
    ASSERT_EQ(api->MAPI_getVoiceName(2u, &after), S_OK);
    EXPECT_NE(after, before);
    EXPECT_FALSE(api->isStopSendMidi());

    // A type outside the table changes nothing; the selected slot's type of one part follows.
    setEditorValue(45, 1, 0, 2);
    setEditorValue(54, 4, 0, 2);
    EXPECT_EQ(editorValue(45, 1, 2), 0);
    setEditorValue(45, 3, 6, 2);
    setEditorValue(54, 4, 12, 2);
    EXPECT_EQ(editorValue(45, 1, 2), 63);
    EXPECT_EQ(editorValue(45, 3, 2), 0);
}

TEST_F(UpdatePathTest, ChangingAnEffectTypeWarnsTheViewsBoundToItThenRefreshesThem) {
    TestView view(nullptr, -1, -1, -1);
    view.setNamedAddress(QStringLiteral("FE00kVoiceInsertionBlockParam16/kTypeIndex"));
    api->MAPI_assignServerPart(&view, 1);
    ASSERT_TRUE(view.connected);
    QTimer warned;
    warned.setSingleShot(true);
    warned.setInterval(60000);
    ASSERT_EQ(api->MAPI_connectBeforeTypeChange(&view, &warned, SLOT(start())), S_OK);

    // A view deleted without giving its slots back is passed over.
    auto* gone = new TestView(nullptr, -1, -1, -1);
    gone->setNamedAddress(QStringLiteral("FE00kVoiceInsertionBlockParam16/kTypeIndex"));
    api->MAPI_assignServerPart(gone, 1);
    ASSERT_EQ(api->MAPI_connectBeforeTypeChange(gone, &warned, SLOT(start())), S_OK);
    delete gone;

    view.calls.clear();
    const int type = otherValue(61, 3, 1);
    setEditorValue(61, 3, type, 1);
    EXPECT_TRUE(warned.isActive());
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.back().value, type);

    // Without the warning the view is told at once, and nothing is called.
    warned.stop();
    EXPECT_EQ(api->MAPI_disconnectBeforeTypeChange(&view), S_OK);
    EXPECT_EQ(api->MAPI_disconnectBeforeTypeChange(&view), E_FAIL);
    api->setTypeChangeWarning(false);
    setEditorValue(61, 3, otherValue(61, 3, 1), 1);
    EXPECT_FALSE(warned.isActive());
    EXPECT_EQ(view.calls.back().value, editorValue(61, 3, 1));
    api->setTypeChangeWarning(true);
}

} // namespace
