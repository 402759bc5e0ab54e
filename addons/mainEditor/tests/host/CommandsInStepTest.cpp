// The window's commands that change much at once while the editor is in step with the instrument
// (a part pasted on the mixer, Mixing Compare, Voice Compare), in the real editor host over the
// MIDI transport to the simulated instrument: the instrument hears what the command changed and
// nothing else (the multi's run only when the common or a part's settings changed, the voices of
// the parts whose voice changed, no mixing voice), in one transfer that a document command made
// at once after it waits for, so that nothing of the new document goes out in its place.
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/MultiImage.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

using namespace main_editor_test;
using console_test::Bytes;
using console_test::InstrumentImage;
using console_test::MultiImage;

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::editedParams::kMultiPartParam8;
using console_test::editedParams::kPartPan;
constexpr short kPortamentoTime = 22;

class CommandsInStep : public PlainHost {
public:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(api->isVoiceMode());
    }
    void write(short element, short param, int channel, int v) {
        api->MAPI_setIndParam(element, param, static_cast<short>(channel), v, ~0u,
                              IMemAPI::kPostNotify);
    }
    // A value of a part's voice: element 3's pan.
    void setVoicePan(int part, int value) {
        CSimpleNotifier pan;
        pan.setNamedAddress(QStringLiteral("FE02kVoiceElementParam8/kPan"));
        api->MAPI_assignServerChannel(&pan, part);
        write(pan.element(), pan.param(), pan.channel(), value);
    }
    void trigger(const char* item) {
        QAction* action = menuAction(QString::fromLatin1(MenuItemEdit), QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        window->updateMenuEnable(true);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    W* window = nullptr;
    using PlainHost::instrument;
};

struct Command {
    const char* name;
    // Prepares the command on the window and the model, then makes it as a person does.
    std::function<void(CommandsInStep&)> run;
    bool multiRun;
    std::set<int> voicesChanged;
};

void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

class CommandsInStepTest : public CommandsInStep, public testing::WithParamInterface<Command> {};

TEST_P(CommandsInStepTest, TheInstrumentHearsWhatChangedAndFileNewWaitsForIt) {
    const Command& command = GetParam();
    // Every answer takes its time, so that the transfer is still going when the document
    // command comes.
    instrument.answerDelayMs = 20;
    command.run(*this);
    // File > New as the document command makes it once its question is answered.
    ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
    const std::vector<Bytes> beforeNew = instrument.messages();
    ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    EXPECT_TRUE(api->isSyncReady());

    // The transfer had ended before the new document changed the model: nothing of it came
    // after, and its store closed it.
    const std::vector<Bytes> all = instrument.messages();
    int dumpsAfter = 0;
    for (std::size_t i = beforeNew.size(); i < all.size(); ++i)
        dumpsAfter += InstrumentImage::isBulkDump(all[i]);
    EXPECT_EQ(dumpsAfter, 0);
    ASSERT_FALSE(beforeNew.empty());
    EXPECT_TRUE(InstrumentImage::isBulkDump(beforeNew.back()));
    EXPECT_EQ(InstrumentImage::addressOf(beforeNew.back()), 0x110000u);

    // What the command changed, and nothing else.
    const MultiImage heard = MultiImage::from(beforeNew);
    EXPECT_EQ(!heard.multi.empty(), command.multiRun);
    std::set<int> voices;
    for (int part = 0; part < MultiImage::kParts; ++part)
        if (!heard.parts[static_cast<std::size_t>(part)].empty())
            voices.insert(part);
    EXPECT_EQ(voices, command.voicesChanged);
    int mixingVoiceDumps = 0;
    for (const Bytes& m : all)
        mixingVoiceDumps += InstrumentImage::isBulkDump(m) && m[7] == 0x0C && m[8] == 0x31;
    EXPECT_EQ(mixingVoiceDumps, 0);
}

const Command kCommands[] = {
    {"PasteOnTheMixer",
     [](CommandsInStep& t) {
         // Part 2 differs from part 9 in its portamento time and its voice.
         t.write(kMultiPartParam8, kPortamentoTime, 1, 77);
         t.setVoicePan(1, 20);
         t.window->selectMultiPart(1);
         t.trigger(MenuItemCopy);
         t.window->selectMultiPart(8);
         t.instrument.forget();
         t.trigger(MenuItemPaste);
     },
     true,
     {8}},
    {"MixingCompare",
     [](CommandsInStep& t) {
         // Part 4's pan moved since the compare base was taken: the base differs there only.
         t.write(kMultiPartParam8, kPartPan, 3, 20);
         ASSERT_TRUE(t.instrument.waitForMessages(1));
         t.instrument.forget();
         t.trigger(MenuItemMultiCompare);
         ASSERT_TRUE(t.window->isMultiCompareOn());
     },
     true,
     {}},
    {"VoiceCompare",
     [](CommandsInStep& t) {
         // Part 4's voice edited since it was chosen: its compare shows the voice as chosen.
         t.window->selectMultiPart(3);
         t.setVoicePan(3, 20);
         ASSERT_TRUE(t.instrument.waitForMessages(1));
         t.instrument.forget();
         t.trigger(MenuItemVoiceCompare);
         ASSERT_TRUE(t.window->isVoiceCompareOn());
     },
     false,
     {3}},
};

INSTANTIATE_TEST_SUITE_P(Commands, CommandsInStepTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<Command>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
