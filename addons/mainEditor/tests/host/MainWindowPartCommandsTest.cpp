// The window's part, mute, solo and element commands, its keyboard moves along the mixer and
// the standalone host's MIDI reset, in the real editor host over the simulated instrument.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;
// These are element numbers, the first argument of value and write. Mute uses param 1 with the
// part as channel; solo uses channel 0, with param 1 for the part and param 2 for the switch; the
// edit flag is set before a compare is started.
constexpr short kMute = 16;
constexpr short kSolo = 15;
constexpr short kEditFlag = 215;

// The host is a template parameter so that the same helpers serve the plain, standalone and DAW
// hosts. The base class depends on it, so inherited members need this-> inside the template. Every
// test starts with part 0 selected.
template <class Host> class PartCommands : public Host {
protected:
    void SetUp() override {
        window = this->openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(0);
    }
    int value(short element, short param, short channel) const {
        return this->api->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    void write(short element, short param, short channel, int v) {
        this->api->MAPI_setIndParam(element, param, channel, v, ~0u, IMemAPI::kPostNotify);
    }
    std::vector<int> mutes() const {
        std::vector<int> all;
        for (short part = 0; part < 16; ++part)
            all.push_back(value(kMute, 1, part));
        return all;
    }
    // All sixteen switches are cleared before the listed ones are set, so {2, 5} leaves exactly
    // those two muted whatever the state was before.
    void setMutes(std::initializer_list<short> muted) {
        for (short part = 0; part < 16; ++part)
            write(kMute, 1, part, 0);
        for (short part : muted)
            write(kMute, 1, part, 1);
    }
    // Mode 0 is voice and 5 is multi here. Events are processed so that the window takes up the
    // change before going online again. A failing ASSERT leaves only this helper, not the test
    // that called it.
    void setVoiceMode(bool voice) {
        this->setEditorValue(kEditorState, kMode, voice ? 0 : 5);
        QCoreApplication::processEvents();
        this->goOnline();
        ASSERT_EQ(window->isVoiceMode(), voice);
    }
    // The channel messages the instrument got from count on.
    std::vector<Bytes> channelMessagesFrom(std::size_t count) {
        // Only controller messages are kept: 0xB5 & 0xF0 is 0xB0 and passes, while a system
        // exclusive message, starting with 0xF0, is skipped. Other traffic therefore cannot upset
        // the comparisons.
        std::vector<Bytes> got;
        const std::vector<Bytes> all = this->instrument.messages();
        for (std::size_t i = count; i < all.size(); ++i)
            if (!all[i].empty() && (all[i][0] & 0xF0) == 0xB0)
                got.push_back(all[i]);
        return got;
    }

    Window* window = nullptr;
};

using PartCommandsPlain = PartCommands<PlainHost>;
using PartCommandsStandalone = PartCommands<StandaloneHost>;
using PartCommandsDaw = PartCommands<DawHost>;

TEST_F(PartCommandsPlain, MuteAllMutesWhenNoneIsMutedAndOtherwiseUnmutesAll) {
    const std::vector<int> none(16, 0);
    const std::vector<int> all(16, 1);
    setMutes({});
    const std::size_t before = instrument.messages().size();
    window->muteAll();
    EXPECT_EQ(mutes(), all);
    // Each of the sixteen switches leaves for the instrument.
    EXPECT_GE(instrumentGot(before + 16).size(), before + 16);
    window->muteAll();
    EXPECT_EQ(mutes(), none);
    // A mixed state counts as muted: with two of sixteen on, the command clears them and does not
    // mute the other fourteen.
    setMutes({2, 5});
    window->muteAll();
    EXPECT_EQ(mutes(), none);
}

// An active solo comes first: the command then clears only the solo switch and leaves the mutes as
// they are.
TEST_F(PartCommandsPlain, MuteAllReleasesASoloAloneAndOneUndoGivesBothBack) {
    setMutes({2, 5});
    write(kSolo, 1, 0, 7);
    write(kSolo, 2, 0, 1);
    const std::vector<int> kept = mutes();
    window->muteAll();
    EXPECT_EQ(value(kSolo, 2, 0), 0);
    EXPECT_EQ(mutes(), kept);

    // Unmute everything by hand, then undo the mute-all step: solo and every mute come back.
    setMutes({});
    // The argument true means undo. The step holds the mutes too, although the command did not
    // change them, so parts 2 and 5 come back after being unmuted by hand.
    api->MAPI_performUndoRedo(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(kSolo, 2, 0), 1);
    EXPECT_EQ(mutes(), kept);
}

TEST_F(PartCommandsPlain, ASoloClickWritesPartAndSwitchWhichOneUndoRestores) {
    write(kSolo, 1, 0, 3);
    write(kSolo, 2, 0, 0);
    window->soloChange(7, true);
    EXPECT_EQ(value(kSolo, 1, 0), 7);
    EXPECT_EQ(value(kSolo, 2, 0), 1);
    api->MAPI_performUndoRedo(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(kSolo, 1, 0), 3);
    EXPECT_EQ(value(kSolo, 2, 0), 0);
    // A part outside the mixer is no solo.
    window->soloChange(16, true);
    // Parts run from 0 to 15, so 16 is the first number past the end; the part restored by the
    // undo must still stand.
    EXPECT_EQ(value(kSolo, 1, 0), 3);
}

// A view that hears of the new solo part already finds the new switch: the two are one batch.
TEST_F(PartCommandsPlain, ASoloClickReachesTheViewsAsOneChange) {
    write(kSolo, 1, 0, 3);
    write(kSolo, 2, 0, 0);
    // Drains the notifications of the two setup writes, so that the list below holds only what the
    // click causes.
    QCoreApplication::processEvents();
    QObject owner;
    CSimpleNotifier* soloPart = CSimpleNotifier::Create(
        *api, &owner, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 0, nullptr);
    ASSERT_NE(soloPart, nullptr);
    std::vector<std::pair<int, int>> heard;
    // The switch is read at the moment the part is announced. Were the part announced before the
    // switch was written, the pair heard would be {7, 0} and not {7, 1}.
    QObject::connect(soloPart, &CSimpleNotifier::valueChanged, &owner,
                     [&](int part) { heard.emplace_back(part, value(kSolo, 2, 0)); });
    window->soloChange(7, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{7, 1}}));
}

TEST_F(PartCommandsPlain, AnElementKeySwitchesTheCurrentPartsElementOnlyWhenItMayBeEdited) {
    window->selectMultiPart(4);
    write(65, 1, 4, 1);
    window->element3OnOff();
    EXPECT_EQ(value(65, 1, 4), 0);
    window->element3OnOff();
    EXPECT_EQ(value(65, 1, 4), 1);
    // Numbers outside the eight elements touch neither neighbour.
    const int below = value(62, 1, 4);
    const int above = value(71, 1, 4);
    // The switch of element n lies at 62 + n, so element 3 is 65 and the eight run from 63 to 70.
    // Without a range check 0 would hit 62 and 9 would hit 71.
    window->elementOnOff(0);
    window->elementOnOff(9);
    EXPECT_EQ(value(62, 1, 4), below);
    EXPECT_EQ(value(71, 1, 4), above);

    // With the multi common selected, or during a compare, nothing switches.
    window->selectMultiCommon();
    window->element3OnOff();
    EXPECT_EQ(value(65, 1, 4), 1);
    window->selectMultiPart(4);
    // The edit flag stands for an edit made by the user, without which there is nothing to
    // compare.
    write(kEditFlag, 1, 0, 1);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    // Read anew because a compare swaps the data in the model, so the value seen before it may no
    // longer apply.
    const int compared = value(65, 1, 4);
    window->element3OnOff();
    EXPECT_EQ(value(65, 1, 4), compared);
    window->doMultiCompare();
    ASSERT_FALSE(window->isMultiCompareOn());
}

TEST_F(PartCommandsPlain, InVoiceModeAnElementKeySwitchesPartZero) {
    setVoiceMode(true);
    window->selectVoicePart();
    write(65, 1, 0, 0);
    window->element3OnOff();
    EXPECT_EQ(value(65, 1, 0), 1);
}

// The mixer order is the common strip, then parts 0 to 15, and neither end wraps round. A part of
// -1 marks the common strip, for which only the selected kind is checked.
TEST_F(PartCommandsPlain, PartUpAndDownWalkTheMixerAndStopAtItsEnds) {
    struct Step {
        const char* what;
        int kind;
        int part;
        bool up;
        int wantKind;
        int wantPart;
    };
    const Step steps[] = {
        {"up from part 3", Window::SelectPart, 3, true, Window::SelectPart, 2},
        {"up from part 0", Window::SelectPart, 0, true, Window::SelectMultiCommon, -1},
        {"up from the common", Window::SelectMultiCommon, -1, true, Window::SelectMultiCommon, -1},
        {"down from the common", Window::SelectMultiCommon, -1, false, Window::SelectPart, 0},
        {"down from part 14", Window::SelectPart, 14, false, Window::SelectPart, 15},
        {"down from part 15", Window::SelectPart, 15, false, Window::SelectPart, 15},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.kind == Window::SelectPart)
            window->selectMultiPart(step.part);
        else
            window->selectMultiCommon();
        step.up ? window->partUp() : window->partDown();
        EXPECT_EQ(window->selectedKind(), step.wantKind);
        if (step.wantPart >= 0)
            EXPECT_EQ(window->selectedPart(), step.wantPart);
    }
}

TEST_F(PartCommandsPlain, PartKeysWaitOutAVoiceCompareButNotAMixingCompare) {
    window->selectMultiPart(2);
    // A voice compare needs the flag of the part itself, param 4 on channel 2; the mixing compare
    // below uses param 1 on channel 0.
    write(kEditFlag, 4, 2, 1);
    window->doVoiceCompare();
    ASSERT_TRUE(window->isVoiceCompareOn());
    window->partUp();
    window->partDown();
    EXPECT_EQ(window->selectedPart(), 2);
    window->cancelCompare();

    write(kEditFlag, 1, 0, 1);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    window->partDown();
    EXPECT_EQ(window->selectedPart(), 3);
    window->cancelCompare();
}

// Controller 0x78 is all sound off and 0x79 is reset all controllers. Multi mode sends the pair on
// each of 16 channels, 32 messages in channel order; voice mode sends one pair on channel 0.
TEST_F(PartCommandsStandalone, MidiResetSendsBothControllersOnOneChannelInVoiceModeOnAllInMulti) {
    std::size_t before = instrument.messages().size();
    window->doMIDIReset();
    ASSERT_TRUE(instrument.waitForMessages(before + 32));
    std::vector<Bytes> expected;
    for (unsigned char channel = 0; channel < 16; ++channel) {
        expected.push_back(Bytes{static_cast<unsigned char>(0xB0 | channel), 0x78, 0x00});
        expected.push_back(Bytes{static_cast<unsigned char>(0xB0 | channel), 0x79, 0x00});
    }
    EXPECT_EQ(channelMessagesFrom(before), expected);

    setVoiceMode(true);
    // Counted again because changing the mode may itself have sent messages.
    before = instrument.messages().size();
    window->doMIDIReset();
    ASSERT_TRUE(instrument.waitForMessages(before + 2));
    EXPECT_EQ(channelMessagesFrom(before),
              (std::vector<Bytes>{{0xB0, 0x78, 0x00}, {0xB0, 0x79, 0x00}}));
}

// Silence cannot be waited for, so a mute write made afterwards serves as a marker: once it has
// arrived, a reset sent earlier would have arrived too.
TEST_F(PartCommandsDaw, MidiResetInADawHostSendsNothing) {
    const std::size_t before = instrument.messages().size();
    window->doMIDIReset();
    // A later parameter change is the first thing the instrument gets.
    write(kMute, 1, 0, 1);
    ASSERT_TRUE(instrument.waitForMessages(before + 1));
    EXPECT_TRUE(channelMessagesFrom(before).empty());
}

} // namespace
