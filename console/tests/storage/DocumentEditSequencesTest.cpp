// Seeded random sequences of what a musician does with the editor (edits of the system, the
// multi, its parts and their voices, favourite marks, voices stored or dropped into the user
// banks, mode changes, documents saved and opened, a new document, the host's state saved and
// restored), judged after every step: the document the editor saves then, opened over a fresh
// editor's document, saves again byte for byte. A failure prints its seed and its steps.
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QDataStream>

#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace console_test;

namespace {

using namespace editedParams;
// Plays drawn sequences of steps against one editor and reports the first step that breaks the
// round trip. The parameterised test draws the steps from a seed and hands them to play(), which
// alternates perform() and judge() until the steps run out or a reason is recorded in the shared
// field fails. judge() reopens documents in the same editor, so each later step works on a state
// that has been through a load.
constexpr short kLayer4Parts = kLayer1to4PartsSwitch;
constexpr int kSlots = 128;
constexpr std::array<VoiceBank::Bank, 3> kUserBanks = {VoiceBank::kUS1, VoiceBank::kUS2,
                                                       VoiceBank::kUS3};

// The order matters: draw() turns a weight's index into an Act, so a new act needs its weight at
// the same position. kCount sizes that table and must stay last.
enum class Act {
    EditPart,
    EditCommon,
    EditSystem,
    EditVoice,
    FavouriteMark,
    Store,
    Drop,
    ChangeMode,
    Save,
    Open,
    NewDocument,
    HostStateSaveAndRestore,
    kCount
};

const char* nameOf(Act act) {
    switch (act) {
    case Act::EditPart:
        return "edit a part's pan";
    case Act::EditCommon:
        return "edit the reverb return";
    case Act::EditSystem:
        return "edit a system setting";
    case Act::EditVoice:
        return "edit a part's voice";
    case Act::FavouriteMark:
        return "mark a favourite";
    case Act::Store:
        return "store a part's voice into a user bank";
    case Act::Drop:
        return "drop a user voice onto another slot";
    case Act::ChangeMode:
        return "change the mode";
    case Act::Save:
        return "save";
    case Act::Open:
        return "open a saved document";
    case Act::NewDocument:
        return "new document";
    case Act::HostStateSaveAndRestore:
        return "the host saves and restores its state";
    case Act::kCount:
        break;
    }
    return "?";
}

// a and b are raw draws from 0 to 65536. perform() reduces them to parts, banks, slots or choices,
// so any pair is valid for any act.
struct Step {
    Act act;
    int a;
    int b;
};

// Lists the whole drawn sequence, including steps after the one that failed.
std::string describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out << "  " << i + 1 << ". " << nameOf(steps[i].act) << " (" << steps[i].a << ", "
            << steps[i].b << ")\n";
    return out.str();
}

class DocumentEditSequencesTest : public ConsoleFixture {
protected:
    DocumentEditSequencesTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = true;
        // Taken once the preferences and the plug-in side are attached and before any step, as the
        // baseline that judge() opens first.
        fresh = saveDocument();
    }
    ~DocumentEditSequencesTest() override {
        // prefs and plugin are members of this class and are destroyed before the base fixture, so
        // the API has to let go of both here.
        api->MAPI_setVSTConnectInterface(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    // Voice mode has only part 0 to edit; otherwise 17 becomes part 1.
    short part(int a) const { return api->isVoiceMode() ? 0 : static_cast<short>(a % 16); }
    // A value away from the one there, as a wheel step leaves it.
    void nudge(short element, short param, short channel, int step) {
        const int was = editorValue(element, param, channel);
        const int max = api->MAPI_getIndParamMax(element, param, channel, nullptr);
        const int min = api->MAPI_getIndParamMin(element, param, channel, nullptr);
        // Goes up by 1 to 5, or down by 1 where that would pass the maximum. With 125 of 127, step
        // 1 gives 127, while step 4 would give 130 and so gives 124. The minimum bounds the way
        // down.
        const int to = was + 1 + step % 5 <= max ? was + 1 + step % 5 : std::max(min, was - 1);
        setEditorValue(element, param, to, channel);
    }

    void perform(const Step& step) {
        switch (step.act) {
        case Act::EditPart:
            // In voice mode this step changes nothing, but the state is still judged.
            if (!api->isVoiceMode())
                nudge(kMultiPartParam8, kPartPan, part(step.a), step.b);
            break;
        case Act::EditCommon:
            nudge(kMultiReverb, kReverbReturn, 0, step.b);
            break;
        case Act::EditSystem:
            nudge(kSystemParam8, step.a % 2 ? kLayer4Parts : kMasterVolume, 0, step.b);
            break;
        case Act::EditVoice:
            nudge(kVoiceCommonParam8, kVoicePan, part(step.a), step.b);
            break;
        case Act::FavouriteMark:
            // Parity picks the bank, and a multiple of 3 clears the mark: 6 clears one in kUS1, 7
            // sets one in kPR1.
            api->MAPI_setVoiceFavoritesFlag(step.a % 2 ? VoiceBank::kPR1 : VoiceBank::kUS1,
                                            static_cast<unsigned int>(step.b % kSlots),
                                            step.a % 3 != 0, false);
            break;
        case Act::Store:
            // b gives both bank and slot: 130 is kUS2 (130 % 3 = 1), slot 2.
            api->MAPI_storeMixVoice(part(step.a), kUserBanks[step.b % 3], step.b % kSlots);
            break;
        case Act::Drop: {
            QByteArray voice;
            const VoiceBank::Bank bank = kUserBanks[step.a % 3];
            // A source slot that is empty or can't be read makes the step do nothing, so no empty
            // voice is sent to the target.
            if (api->MAPI_getBankVoiceParam(voice, bank, step.a % kSlots) == S_OK &&
                !voice.isEmpty())
                api->MAPI_setBankVoiceParam("Dropped", voice, kUserBanks[step.b % 3],
                                            step.b % kSlots);
            break;
        }
        case Act::ChangeMode:
            setEditorValue(kEditorState, kMode, api->isVoiceMode() ? 5 : 0);
            break;
        case Act::Save:
            documents.push_back(saveDocument());
            break;
        case Act::Open:
            // The empty check comes first because the modulo below needs at least one document.
            if (!documents.empty() &&
                !openDocument(documents[static_cast<std::size_t>(step.a) % documents.size()]))
                fail("a document this editor saved is refused");
            break;
        case Act::NewDocument:
            // A failed ASSERT leaves only perform(); play() notices it through HasFatalFailure().
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
            break;
        case Act::HostStateSaveAndRestore: {
            QByteArray state;
            {
                QDataStream out(&state, QIODevice::WriteOnly);
                ASSERT_EQ(api->MAPI_saveViaStream(out), S_OK);
            }
            QDataStream in(state);
            if (api->MAPI_loadViaStream(in) != S_OK)
                fail("a host state this editor saved is refused");
            break;
        }
        case Act::kCount:
            break;
        }
    }

    // The oracle: the document of this state, opened over a fresh editor's document and over
    // the document of the step before (which holds much the same), saves as itself each time.
    void judge() {
        // Saved before anything is reopened, since the loop replaces the editor's state. Each pass
        // ends with this document open again, which is where the next step continues.
        const QByteArray document = saveDocument();
        for (const QByteArray* over : {&fresh, &previous}) {
            // There is no previous document at the first step of a sequence.
            if (over->isEmpty())
                continue;
            if (!openDocument(*over)) {
                fail(over == &fresh ? "a fresh editor's document is refused"
                                    : "the editor's own document is refused");
                return;
            }
            if (!openDocument(document)) {
                fail("the editor's own document is refused");
                return;
            }
            const QByteArray again = saveDocument();
            if (again == document)
                continue;
            qsizetype at = 0;
            // Stops at the shorter length if one document is the beginning of the other: 100 and
            // 120 bytes with the same start differ at 100.
            while (at < again.size() && at < document.size() && again[at] == document[at])
                ++at;
            fail(std::string("opened over ") +
                 (over == &fresh ? "a fresh editor's document" : "the step before's document") +
                 " and saved again, the document differs at byte " + std::to_string(at));
            return;
        }
        previous = document;
    }
    // Keeps the first reason; later ones are usually its consequences.
    void fail(const std::string& why) {
        if (!fails)
            fails = why;
    }

    std::optional<std::string> play(const std::vector<Step>& steps) {
        // One fixture plays many seeds, so the reason and documents of the sequence before must go
        // first.
        fails.reset();
        documents.clear();
        previous.clear();
        EXPECT_EQ(api->MAPI_editorDataInit(), S_OK);
        setEditorValue(kEditorState, kMode, 5);
        for (const Step& step : steps) {
            perform(step);
            // A step that already failed is not judged, as its own reason says more.
            if (!fails)
                judge();
            // A failed ASSERT records no reason, so it gets a general text.
            if (fails || HasFatalFailure())
                return fails ? fails : std::optional<std::string>("the fixture failed");
        }
        return std::nullopt;
    }

    static std::vector<Step> draw(std::mt19937& random, int length) {
        // Edits and stores more often than documents and modes.
        const std::array<int, static_cast<int>(Act::kCount)> weights = {4, 3, 3, 4, 2, 4,
                                                                        2, 2, 2, 2, 1, 1};
        // The weights sum to 30: a store is drawn 4 times in 30, a new document once.
        std::discrete_distribution<int> act(weights.begin(), weights.end());
        std::uniform_int_distribution<int> any(0, 1 << 16);
        std::vector<Step> steps;
        // The braces evaluate the three draws from left to right, so a seed gives the same steps
        // again with the same standard library.
        for (int i = 0; i < length; ++i)
            steps.push_back({static_cast<Act>(act(random)), any(random), any(random)});
        return steps;
    }

    // Text that is not a number reads as 0, and a sequence count of 0 plays nothing.
    static int fromEnvironment(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : fallback;
    }

    SettingsPrefs prefs;
    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    QByteArray fresh;
    QByteArray previous;
    std::vector<QByteArray> documents;
    std::optional<std::string> fails;
};

} // namespace

// The sequences run in blocks of their own, each a test the test runner may run beside the
// others: KRQX_DOCUMENT_SEQUENCES in all, of KRQX_DOCUMENT_STEPS steps, from the seed
// KRQX_DOCUMENT_SEED on.
constexpr int kBlocks = 4;

class DocumentEditSequences : public DocumentEditSequencesTest,
                              public ::testing::WithParamInterface<int> {};

TEST_P(DocumentEditSequences, EveryStateSavesADocumentThatOpensAndSavesAsItself) {
    const int sequences = fromEnvironment("KRQX_DOCUMENT_SEQUENCES", 40);
    const int length = fromEnvironment("KRQX_DOCUMENT_STEPS", 10);
    const auto firstSeed = static_cast<unsigned>(fromEnvironment("KRQX_DOCUMENT_SEED", 1));
    const int block = GetParam();
    // Each block takes every fourth index. Of 40 sequences from seed 1, block 1 plays indexes 1, 5
    // and on to 37, which are seeds 2, 6 and on to 38.
    for (int index = block; index < sequences; index += kBlocks) {
        const unsigned seed = firstSeed + static_cast<unsigned>(index);
        std::mt19937 random(seed);
        const std::vector<Step> steps = draw(random, length);
        // The first failing seed ends its block. To replay seed 7 alone, set KRQX_DOCUMENT_SEED to
        // 7 and KRQX_DOCUMENT_SEQUENCES to 1, with the same number of steps.
        if (const auto failed = play(steps)) {
            ADD_FAILURE() << "seed " << seed << ": " << *failed << " after\n" << describe(steps);
            return;
        }
    }
}

// Range leaves out its end, giving blocks 0 to 3. Together they cover every index once, because
// the loop's stride is the same kBlocks.
INSTANTIATE_TEST_SUITE_P(Blocks, DocumentEditSequences, ::testing::Range(0, kBlocks));
