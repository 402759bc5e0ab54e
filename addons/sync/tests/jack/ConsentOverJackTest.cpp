// What a synchronisation may send without asking, on a real JACK server with the whole editor
// host and the simulated instrument behind JACK's ALSA bridge, in multi mode. For each group
// alone (the global settings, the current multi, the user voices and favourites), each state of
// the editor (fresh; one edit to another group; one edit to that group; a document saved from
// the initial data open; a document of the instrument's data open; a receive that failed
// part-way; a complete receive) and each direction, the Auto Sync window's
// Start and an automatic start (the mode bar's online button with Auto Start on) are tried:
// whether they ask, what the question says the editor holds and the instrument would lose, and
// what reaches the instrument. A question is answered Cancel, which sends nothing; a run to the
// instrument is stopped once its group's first block has reached it, a run from it at once, so
// the rows stay cheap and leave the editor's state as it was.
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/JackEditorHost.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "console/memapi/PreferenceIds.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/ports/TInputOutput.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace console_test;
using namespace EditorValues;
using sync_test::SyncWindow;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

// Shorter periods than other tests': the complete receive takes every user voice, one round
// trip each.
constexpr int kFramesPerPeriod = 512;
constexpr int kRunDeadlineMs = sync_test::kJackWaitMs;
// The part whose run fails in the receive that fails part-way (part 6).
constexpr int kFailingPart = 5;
using namespace console_test::editedParams;

enum class Group { Global, Current, Voices };
enum class State {
    Fresh,
    EditOther,
    EditThat,
    Document,
    OwnDocument,
    FailedReceive,
    CompleteReceive
};

const char* nameOf(Group group) {
    switch (group) {
    case Group::Global:
        return "global";
    case Group::Current:
        return "current";
    case Group::Voices:
        return "voices";
    }
    return "";
}
const char* nameOf(State state) {
    switch (state) {
    case State::Fresh:
        return "fresh";
    case State::EditOther:
        return "one edit to another group";
    case State::EditThat:
        return "one edit to that group";
    case State::Document:
        return "a document open";
    case State::OwnDocument:
        return "a document of the instrument's data open";
    case State::FailedReceive:
        return "a receive that failed part-way";
    case State::CompleteReceive:
        return "a complete receive";
    }
    return "";
}

// The feature that carries a group's blocks.
CSyncManager::SyncFeature featureOf(Group group) {
    switch (group) {
    case Group::Global:
        return CSyncManager::SyncFeature_GlobalBulk;
    case Group::Current:
        return CSyncManager::SyncFeature_CurrentBulk;
    case Group::Voices:
        return CSyncManager::SyncFeature_AllUserVoices;
    }
    return CSyncManager::SyncFeature_Mode;
}
bool isGroupFeature(CSyncManager::SyncFeature feature) {
    return feature == CSyncManager::SyncFeature_GlobalBulk ||
           feature == CSyncManager::SyncFeature_CurrentBulk ||
           feature == CSyncManager::SyncFeature_AllUserVoices;
}

// The group a bulk dump of the editor's belongs to (in multi mode: the global group's blocks are
// the micro tunings); a store to flash belongs to none.
bool isStoreToFlash(const Bytes& m) {
    return m[7] == 0x11;
}
Group groupOfDump(const Bytes& m) {
    const unsigned char high = m[7];
    const unsigned char middle = m[8];
    if (high == 0x71 ||
        (high == 0x0C && (middle == 0x0A || middle == 0x0B || middle == 0x0C || middle == 0x28)))
        return Group::Voices;
    if (high == 0x00)
        return Group::Global;
    return Group::Current;
}

// What one start did.
struct Outcome {
    bool asked = false;
    QString question;
    bool ran = false;
    // The group features that ran, and in which direction.
    std::vector<std::pair<CSyncManager::SyncFeature, Direction>> features;
    // What the instrument heard of the editor meanwhile.
    std::vector<Bytes> heard;
    // What the run reported (a stopped run reports nothing).
    std::vector<Bulk::Error> errors;
    // The global, current and voices switches the run started with.
    std::vector<CSyncManager::SyncSwitch> switches;
    // When the watch of a run ended: the window's state, what the instrument had heard, and how
    // much of it came before the group began; to tell a failed row by.
    int stateAtWatchEnd = 0;
    std::vector<Bytes> atWatchEnd;
    std::size_t heardAtGroup = 0;
};

// The heads of what the instrument heard, to tell a failed row by.
std::string headsOf(const std::vector<Bytes>& heard) {
    std::string out;
    char head[32];
    for (const Bytes& m : heard) {
        std::snprintf(head, sizeof head, "%zu:%02X %02X %02X %02X", m.size(),
                      m.size() > 1 ? m[1] : 0, m.size() > 7 ? m[7] : 0, m.size() > 8 ? m[8] : 0,
                      m.size() > 9 ? m[9] : 0);
        out += head;
        out += m.size() > 12 ? " dump; " : "; ";
    }
    return out;
}

class ConsentOverJack : public sync_test::JackEditorHost {
protected:
    ConsentOverJack() : JackEditorHost(kFramesPerPeriod) {}

    void SetUp() override {
        JackEditorHost::SetUp();
        if (HasFatalFailure())
            return;
        SyncRounds::bothInMultiMode(*api, instrument);
        // The instrument holds a multi, micro tunings and favourite marks to answer with; its
        // user banks hold nothing.
        std::vector<Bulk::Error> errors;
        QObject context;
        QObject::connect(api->qself(), &J5VQObject::bulkError, &context,
                         [&](Bulk::Error error) { errors.push_back(error); });
        for (Bulk::BulkType type : {Bulk::QuickSetups, Bulk::MicroTunings, Bulk::AllFavorites})
            ASSERT_TRUE(sendBulkDirectly(*api, type, kRunDeadlineMs))
                << "blocks of kind " << type << ", errors " << ::testing::PrintToString(errors);
        instrument.forget();
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kRunDeadlineMs));
        const MultiImage image = MultiImage::from(instrument.messages());
        ASSERT_TRUE(image.whole());
        image.changed('Q').answerWith(instrument);
        ASSERT_TRUE(settle());
    }

    QTemporaryDir folder;
    QString documentPath;
    QString ownDocumentPath;

    CAutoSyncManager& manager() const { return *api->MAPI_getAutoSyncManager(); }
    IPrefsQuery& prefs() const { return *api->MAPI_prefs(); }

    // What the editor sent on its way has arrived.
    bool flush() {
        return sync_test::heardBeforeMarker(instrument, *host->root->inputOutput(1)).has_value();
    }
    // What the instrument sent on its way has arrived and been handled too (the acknowledges of
    // a send that was stopped): a marker it sends after them, the tempo source it reports.
    bool settle() {
        if (!flush())
            return false;
        const auto mark = static_cast<unsigned char>(
            api->MAPI_getIndParam(kEditorState, kTempoInternalExternal, 0, false, nullptr) == 1
                ? 0
                : 1);
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x07, 0x00, {mark}));
        return runEventsUntil(
            [&] {
                return api->MAPI_getIndParam(kEditorState, kTempoInternalExternal, 0, false,
                                             nullptr) == mark;
            },
            kRunDeadlineMs);
    }
    // A musician's change of a value, by one step.
    void nudge(short element, short param, short channel = 0) {
        const int was = api->MAPI_getIndParam(element, param, channel, false, nullptr);
        api->MAPI_setIndParam(element, param, channel, was == 64 ? 65 : 64, ~0u,
                              IMemAPI::kPostNotify);
        ASSERT_NE(api->MAPI_getIndParam(element, param, channel, false, nullptr), was);
    }
    void edit(Group group) {
        switch (group) {
        case Group::Global:
            nudge(kSystemParam8, kMasterVolume);
            break;
        case Group::Current:
            // One wheel step on part 1's pan.
            nudge(kMultiPartParam8, kPartPan, 0);
            break;
        case Group::Voices:
            ASSERT_EQ(api->MAPI_setVoiceFavoritesFlag(VoiceBank::kUS1, 7, true, false), S_OK);
            break;
        }
    }
    // An Auto Sync of every group from the instrument, without a window, through a cable that
    // judges its messages; how it ended. A window of a row before, restarted by the console's
    // own requests, would put its panel's choices in place of these.
    int receiveAll(const std::function<SimulatedInstrument::Cable(const Bytes&)>& cable) {
        closeSyncWindow();
        api->MAPI_preventOpenSyncDialog(true);
        for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                          CSyncManager::kSwitchAllUserVoices})
            manager().syncSwitch(each) = {Direction::SyncDirection_FromDevice, true};
        instrument.setCable(cable);
        SyncRecord record(manager());
        EXPECT_TRUE(manager().start());
        heartbeat();
        const SyncOutcome outcome = record.waitForEnd(kRunDeadlineMs);
        instrument.setCable(nullptr);
        // The current multi's run, where the part fails, was asked for.
        EXPECT_NE(std::find(outcome.next.begin(), outcome.next.end(),
                            std::make_pair(CSyncManager::SyncFeature_CurrentBulk,
                                           Direction::SyncDirection_FromDevice)),
                  outcome.next.end())
            << "the receive did not take the current multi";
        EXPECT_TRUE(settle());
        expectEachRequestOnce();
        return outcome.endPercent;
    }
    // What the editor asked the instrument for it asked once, unless the answer was lost.
    void expectEachRequestOnce() {
        EXPECT_EQ(instrument.repeatedRequestsText(), "") << "requests sent again without a cause";
        instrument.forgetRepeats();
    }
    // The identity check waits for a sign of the instrument: a heartbeat gives it at once.
    void heartbeat() {
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
    }
    // A new document (an opened one stays open, so it comes last), then the state.
    void enter(State state, Group group) {
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        ASSERT_FALSE(api->isVoiceMode());
        switch (state) {
        case State::Fresh:
            break;
        case State::EditOther:
            edit(group == Group::Global    ? Group::Current
                 : group == Group::Current ? Group::Global
                                           : Group::Current);
            break;
        case State::EditThat:
            edit(group);
            break;
        case State::Document: {
            // A document the editor saved from its initial data, opened from the command line.
            if (documentPath.isEmpty()) {
                documentPath = folder.filePath(QStringLiteral("Consent.H5E"));
                QFile file(documentPath);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                QDataStream out(&file);
                ASSERT_EQ(api->qself()->DSL_saveViaStream(out, J5VQObject::kKindEditorFile), S_OK);
            }
            ASSERT_GE(api->qself()->loadEditorFileFromPath(documentPath), 0);
            ASSERT_FALSE(api->qself()->isNewDocument());
            break;
        }
        case State::OwnDocument: {
            // A document saved after a complete receive, holding the instrument's multi: what
            // differs from the initial data is the musician's once the document is opened.
            if (ownDocumentPath.isEmpty()) {
                ASSERT_EQ(receiveAll(nullptr), 100);
                ownDocumentPath = folder.filePath(QStringLiteral("Received.H5E"));
                QFile file(ownDocumentPath);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                QDataStream out(&file);
                ASSERT_EQ(api->qself()->DSL_saveViaStream(out, J5VQObject::kKindEditorFile), S_OK);
                file.close();
                ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
            }
            ASSERT_GE(api->qself()->loadEditorFileFromPath(ownDocumentPath), 0);
            ASSERT_FALSE(api->qself()->isNewDocument());
            break;
        }
        case State::FailedReceive: {
            // A block of part 6's voice arrives damaged: the global settings, the multi and
            // parts 1 to 5 have arrived whole by then.
            auto part = std::make_shared<std::atomic<int>>(-1);
            EXPECT_LT(receiveAll([part](const Bytes& m) {
                          if (sync_test::isBulkDump(m) && m[7] == 0x0E)
                              *part = m[8] == 0x30 ? m[9] : -1;
                          return *part == kFailingPart && sync_test::isBulkDump(m) && m[7] == 0x40
                                     ? SimulatedInstrument::Cable::Damage
                                     : SimulatedInstrument::Cable::Pass;
                      }),
                      100);
            break;
        }
        case State::CompleteReceive:
            ASSERT_EQ(receiveAll(nullptr), 100);
            break;
        }
    }
    // Only the group on, in the direction given, as the panel reads its choices.
    void choose(Group group, Direction direction) {
        const int fromInstrument = direction == Direction::SyncDirection_FromDevice ? 1 : 0;
        prefs().setProperty(kPrefMasterOn, group == Group::Global);
        prefs().setProperty(kPrefCurrentOn, group == Group::Current);
        prefs().setProperty(kPrefVoiceOn, group == Group::Voices);
        for (int id : {kPrefMasterDirection, kPrefCurrentDirection, kPrefVoiceDirection})
            prefs().setProperty(id, fromInstrument);
    }
    static void closeAndDelete(QWidget* window) {
        QPointer<QWidget> gone(window);
        window->close();
        runEventsUntil([&] { return gone.isNull(); }, kRunDeadlineMs);
    }
    // Closes the open Auto Sync window, if any, and lets the console open one again at once, as
    // it does a while after a window closed: so that the lifting cannot come later, in the middle
    // of a run that the console's own requests must not restart.
    void closeSyncWindow() {
        if (SyncWindow* open = syncWindow())
            closeAndDelete(open);
        if (auto* reopen = api->qself()->findChild<QTimer*>(QStringLiteral("syncDialogReopen"));
            reopen && reopen->isActive()) {
            reopen->stop();
            QMetaObject::invokeMethod(reopen, "timeout", Qt::DirectConnection);
        }
    }
    static QAction* keyAction(QWidget* dialog, Qt::Key key) {
        for (QAction* action : dialog->actions())
            if (action->shortcut() == QKeySequence(key))
                return action;
        return nullptr;
    }

    // A start of the group alone in the direction given, by hand (Return in the window) or by
    // itself (the online button); what it did.
    Outcome start(Group group, Direction direction, bool automatic) {
        Outcome out;
        // The window opens anew, its panel reading the choices (a window that closes stores its
        // own first).
        closeSyncWindow();
        choose(group, direction);
        instrument.forget();
        SyncRecord record(manager());
        std::size_t heardAtGroup = SIZE_MAX;
        QObject context;
        QObject::connect(&manager(), &CSyncManager::syncNext, &context,
                         [&](CSyncManager::SyncFeature feature, Direction) {
                             if (isGroupFeature(feature) && heardAtGroup == SIZE_MAX)
                                 heardAtGroup = instrument.messages().size();
                         });
        SyncWindow* dialog = nullptr;
        if (automatic) {
            api->MAPI_preventOpenSyncDialog(false);
            EXPECT_EQ(api->MAPI_openSyncDialog(true, false, false), S_OK);
            dialog = syncWindow();
        } else {
            EXPECT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
            dialog = syncWindow();
            if (dialog != nullptr && keyAction(dialog, Qt::Key_Return) != nullptr)
                keyAction(dialog, Qt::Key_Return)->trigger();
        }
        // The instrument keeps answering: the console's own requests must not open or restart
        // the window behind the table's back.
        api->MAPI_preventOpenSyncDialog(true);
        if (dialog == nullptr) {
            ADD_FAILURE() << "no Auto Sync window";
            return out;
        }
        if (QMessageBox* question = sync_test::shownQuestion(dialog)) {
            out.asked = true;
            out.question = question->text();
            EXPECT_TRUE(sync_test::answerQuestion(dialog, QStringLiteral("Cancel")));
        } else if (dialog->state == SyncDialog_vst_rack_qx::Running) {
            out.ran = true;
            for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                              CSyncManager::kSwitchAllUserVoices})
                out.switches.push_back(manager().syncSwitch(each));
            // What goes to the instrument is watched until the group's first block has reached
            // it; a run from the instrument is stopped once it is past the identity check (it
            // sends nothing of the editor's, whatever it takes).
            heartbeat();
            if (direction == Direction::SyncDirection_FromDevice) {
                EXPECT_TRUE(runEventsUntil(
                    [&] { return manager().state() != CAutoSyncManager::SyncState_Identify; },
                    kRunDeadlineMs));
            } else {
                // A dump, not just any message: what the features before it sent may still be
                // on its way when the group starts.
                const auto dumpHeard = [&] {
                    if (heardAtGroup == SIZE_MAX)
                        return false;
                    const std::vector<Bytes> now = instrument.messages();
                    return std::any_of(now.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(heardAtGroup, now.size())),
                                       now.end(), [](const Bytes& m) {
                                           return sync_test::isBulkDump(m) && !isStoreToFlash(m);
                                       });
                };
                EXPECT_TRUE(runEventsUntil(
                    [&] { return dialog->state != SyncDialog_vst_rack_qx::Running || dumpHeard(); },
                    kRunDeadlineMs))
                    << "the group's run did not reach the instrument";
            }
            out.stateAtWatchEnd = dialog->state;
            out.atWatchEnd = instrument.messages();
            out.heardAtGroup = heardAtGroup;
            if (QAction* escape = keyAction(dialog, Qt::Key_Escape))
                escape->trigger();
        }
        EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }, kRunDeadlineMs));
        for (const auto& next : record.sofar().next)
            if (isGroupFeature(next.first))
                out.features.push_back(next);
        out.errors = record.sofar().errors;
        const auto heard = sync_test::heardBeforeMarker(instrument, *host->root->inputOutput(1));
        EXPECT_TRUE(heard.has_value());
        if (heard)
            out.heard = *heard;
        EXPECT_TRUE(settle());
        expectEachRequestOnce();
        return out;
    }
};

// What a start to the instrument must ask in a state, and what its question must say.
struct Asked {
    bool asks;
    std::vector<std::string> says;
};
Asked askedFor(Group group, State state) {
    const std::string initial = ": the editor's initial data, nothing of yours";
    // An edit changes values, not where the data came from: an edited piece of the initial data
    // still asks, and a document saved from the initial data holds nothing of the musician's.
    switch (group) {
    case Group::Global:
        if (state == State::EditThat)
            return {true,
                    {"the global settings (master volume, controller assignments and micro "
                     "tunings): the editor's initial data with your change of Master Volume",
                     "would lose its own: the global settings."}};
        if (state == State::Fresh || state == State::EditOther || state == State::Document ||
            state == State::OwnDocument)
            return {true,
                    {"the global settings (master volume, controller assignments and micro "
                     "tunings)" +
                         initial,
                     "would lose its own: the global settings."}};
        return {false, {}};
    case Group::Current:
        switch (state) {
        case State::Fresh:
        case State::EditOther:
        case State::Document:
            return {true,
                    {"the current multi (its common settings and its sixteen parts; its mixing "
                     "voices stay as they are)" +
                         initial,
                     "would lose its own: the common settings and parts 1\u201316 of the current "
                     "multi."}};
        case State::EditThat:
            return {true,
                    {"part 1: the editor's initial data with your change of Pan",
                     "the common settings and parts 2\u201316" + initial,
                     "would lose its own: the common settings and parts 1\u201316 of the current "
                     "multi."}};
        case State::FailedReceive:
            return {true,
                    {"the common settings and parts 1\u20135: the KORAL-RACK QX's own, from a "
                     "synchronisation that failed part-way",
                     "parts 6\u201316" + initial,
                     "would lose its own: parts 6\u201316 of the current multi."}};
        case State::OwnDocument:
        case State::CompleteReceive:
            return {false, {}};
        }
        break;
    case Group::Voices:
        if (state == State::EditThat)
            return {true,
                    {"the favourite marks of the preset voices: the editor's initial data with "
                     "your changes",
                     "would lose its own: the user voices and the favourites."}};
        if (state == State::Fresh || state == State::EditOther || state == State::FailedReceive ||
            state == State::Document)
            return {true,
                    {"the user voices and the favourites" + initial,
                     "would lose its own: the user voices and the favourites."}};
        return {false, {}};
    }
    return {false, {}};
}

TEST_F(ConsentOverJack, EachGroupStateAndDirectionAsksExactlyWhenTheInstrumentWouldLoseItsOwn) {
    const Group groups[] = {Group::Global, Group::Current, Group::Voices};
    // An opened document stays open: it comes last.
    const State states[] = {State::Fresh,         State::EditOther,       State::EditThat,
                            State::FailedReceive, State::CompleteReceive, State::Document,
                            State::OwnDocument};
    const Direction directions[] = {Direction::SyncDirection_ToDevice,
                                    Direction::SyncDirection_FromDevice};
    for (State state : states) {
        // A state is entered once for the rows it serves: a fresh editor anew for each start (a
        // run of a row before takes the instrument's basic data, and with them the edit flag
        // that an automatic start looks at), an edit for each group, the others once.
        const bool perStart = state == State::Fresh;
        const bool perGroup = state == State::EditOther || state == State::EditThat;
        if (!perStart && !perGroup)
            enter(state, Group::Global);
        for (Group group : groups) {
            if (perGroup)
                enter(state, group);
            for (Direction direction : directions) {
                for (bool automatic : {false, true}) {
                    if (perStart)
                        enter(state, group);
                    if (HasFatalFailure())
                        return;
                    const bool toInstrument = direction == Direction::SyncDirection_ToDevice;
                    SCOPED_TRACE(std::string(nameOf(group)) + ", " + nameOf(state) + ", " +
                                 (toInstrument ? "to" : "from") + " the instrument, " +
                                 (automatic ? "automatic start" : "Start"));
                    const Outcome out = start(group, direction, automatic);
                    // A fresh editor's automatic start only opens the window.
                    const bool starts = !automatic || state != State::Fresh;
                    const Asked expected = askedFor(group, state);
                    const bool asks = starts && toInstrument && expected.asks;
                    EXPECT_EQ(out.asked, asks);
                    EXPECT_EQ(out.ran, starts && !asks);
                    if (out.asked) {
                        for (const std::string& text : expected.says) {
                            EXPECT_TRUE(out.question.contains(QString::fromStdString(text)))
                                << text << "\nin: " << out.question.toStdString();
                        }
                        // Only the group sent is named.
                        for (const char* other :
                             {"global settings", "current multi", "user voices"}) {
                            if (std::string(other).find(nameOf(group)) == std::string::npos) {
                                EXPECT_FALSE(out.question.contains(QLatin1String(other)))
                                    << out.question.toStdString();
                            }
                        }
                    }
                    // A question answered Cancel, and a start that did not run, sent nothing
                    // and started nothing; a run went in its group and direction only.
                    const auto dumps =
                        std::count_if(out.heard.begin(), out.heard.end(), [](const Bytes& m) {
                            return sync_test::isBulkDump(m) && !isStoreToFlash(m);
                        });
                    if (!out.ran) {
                        EXPECT_EQ(
                            std::count_if(out.heard.begin(), out.heard.end(), sync_test::sendsData),
                            0);
                        EXPECT_EQ(std::count_if(out.heard.begin(), out.heard.end(),
                                                sync_test::isIdentityRequest),
                                  0);
                        continue;
                    }
                    ASSERT_EQ(out.switches.size(), std::size(groups));
                    for (std::size_t g = 0; g < std::size(groups); ++g) {
                        EXPECT_EQ(out.switches[g].enabled, groups[g] == group) << g;
                        if (groups[g] == group) {
                            EXPECT_EQ(out.switches[g].direction, direction);
                        }
                    }
                    EXPECT_TRUE(out.errors.empty()) << out.errors.front();
                    if (!toInstrument) {
                        EXPECT_EQ(
                            std::count_if(out.heard.begin(), out.heard.end(), sync_test::sendsData),
                            0);
                        continue;
                    }
                    EXPECT_EQ(out.features,
                              (std::vector<std::pair<CSyncManager::SyncFeature, Direction>>{
                                  {featureOf(group), direction}}));
                    EXPECT_GT(dumps, 0)
                        << "the window's state when the watch ended: " << out.stateAtWatchEnd
                        << ", heard: " << headsOf(out.heard) << "\nat the watch's end (group from "
                        << out.heardAtGroup << "): " << headsOf(out.atWatchEnd);
                    for (const Bytes& m : out.heard) {
                        if (sync_test::isBulkDump(m) && !isStoreToFlash(m)) {
                            EXPECT_EQ(groupOfDump(m), group) << "a dump at " << int(m[7]) << " "
                                                             << int(m[8]) << " " << int(m[9]);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
