// A total recall for an outside caller against the simulated instrument over the real
// transport: the texts and positions its progress handler gets, the end of each way a recall
// ends, and the automatic synchronisation ready for the next recall after each.
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CTotalRecall.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"
#include "memapi/IMPClientProgressHandler.h"

#include <QTimer>

#include <mutex>
#include <thread>

using namespace console_test;

namespace {

constexpr int kRecallDeadlineMs = 60000;

// The caller's progress handler: every report, in order.
class RecordingProgressHandler : public IMPClientProgressHandler {
public:
    void reportProgress(std::int32_t reserved, std::int32_t position, std::int32_t range,
                        const std::uint16_t* text) override {
        std::lock_guard lock(mutex);
        EXPECT_EQ(reserved, 0);
        EXPECT_EQ(range, 100);
        texts.push_back(QString::fromUtf16(reinterpret_cast<const char16_t*>(text)));
        positions.push_back(position);
        if (onProgress)
            onProgress(texts.back());
    }
    void reportResult(std::int32_t reserved, std::uint32_t result) override {
        std::lock_guard lock(mutex);
        EXPECT_EQ(reserved, 0);
        results.push_back(result);
    }
    QString lastText() {
        std::lock_guard lock(mutex);
        return texts.empty() ? QString() : texts.back();
    }

    std::mutex mutex;
    std::vector<QString> texts;
    std::vector<int> positions;
    std::vector<std::uint32_t> results;
    std::function<void(const QString&)> onProgress;
};

class TotalRecallTest : public WireFixture {
protected:
    TotalRecallTest() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
        // The current voice, to the instrument (the global group stays off: shorter runs).
        for (const auto& [id, value] : {std::pair{560, 0}, {562, 1}, {563, 0}, {564, 0}})
            prefs.setProperty(id, value);
        // The musician's document, in which they edited the voice: what the recall sends is
        // theirs.
        openOwnDocument();
    }
    // One step of the current voice's pan, as its knob gives it.
    void editTheVoice() {
        constexpr short kVoiceCommonParam8 = 59;
        constexpr short kVoicePan = 6;
        const int pan = editorValue(kVoiceCommonParam8, kVoicePan);
        setEditorValue(kVoiceCommonParam8, kVoicePan, pan == 64 ? 65 : 64);
    }

    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // A recall on the Qt thread (it waits in a local event loop).
    void recall(RecordingProgressHandler& handler) {
        EXPECT_EQ(api->MAPI_totalRecall(nullptr, false, 0, &handler, nullptr), S_OK);
    }
    // The managers are ready for a new start: nothing runs, the token is free.
    void expectReady() {
        EXPECT_FALSE(manager().isRunning());
        EXPECT_TRUE(api->isSyncReady());
        EXPECT_NE(manager().state(), CAutoSyncManager::SyncState_Running);
    }
    void expectComplete() {
        RecordingProgressHandler handler;
        recall(handler);
        EXPECT_EQ(handler.lastText(), "Complete");
        EXPECT_TRUE(handler.results.empty());
        expectReady();
    }
};

TEST_F(TotalRecallTest, ACompleteRecallReportsItsGroupsAndPutsTheEditorOnline) {
    RecordingProgressHandler handler;
    recall(handler);
    ASSERT_FALSE(handler.texts.empty());
    EXPECT_TRUE(std::count(handler.texts.begin(), handler.texts.end(),
                           "Synchronizing Current Voice : PC > KORAL-RACK QX") > 0);
    EXPECT_EQ(handler.texts.back(), "Complete");
    EXPECT_EQ(handler.positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(handler.positions.begin(), handler.positions.end()));
    EXPECT_TRUE(handler.results.empty());
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    expectReady();
}

// A recall has no window to ask in: on an editor that holds nothing of the musician's it sends
// nothing and says where to start instead; once the editor holds their work it runs.
TEST_F(TotalRecallTest, AFreshEditorsRecallSendsNothingAndSaysWhereToStart) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    instrument.forget();
    RecordingProgressHandler handler;
    recall(handler);
    EXPECT_EQ(handler.lastText(), "Nothing sent - start Auto Sync in the editor");
    EXPECT_EQ(handler.results, std::vector<std::uint32_t>{CTotalRecall::kFailed});
    for (const Bytes& m : instrument.messages())
        EXPECT_FALSE(m.size() == 6 && m[1] == 0x7E && m[4] == 0x01) << "the recall started";
    expectReady();
    // Edits of the initial data are no more the musician's; their document is.
    editTheVoice();
    recall(handler);
    EXPECT_EQ(handler.lastText(), "Nothing sent - start Auto Sync in the editor");
    openOwnDocument();
    expectComplete();
}

TEST_F(TotalRecallTest, ARecallOffTheQtThreadReturnsWhenItEnded) {
    RecordingProgressHandler handler;
    std::atomic<bool> returned{false};
    std::thread caller([&] {
        api->MAPI_totalRecall(nullptr, false, 0, &handler, nullptr);
        returned = true;
    });
    const bool ended = runEventsUntil([&] { return returned.load(); }, kRecallDeadlineMs);
    if (!ended)
        api->MAPI_cancelRecall();
    caller.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(handler.lastText(), "Complete");
    expectReady();
}

// Each way a recall fails: the text it ends with, the failure result, and a complete recall
// after it.
TEST_F(TotalRecallTest, EachFailureEndsWithItsTextAndTheNextRecallCompletes) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> restore;
        QString text;
    };
    const std::vector<Case> cases{
        {"wrong hardware", [&] { instrument.familyMember = 0x3907; },
         [&] { instrument.familyMember = 0x3906; }, "Incorrect Hardware"},
        {"firmware", [&] { instrument.machineVersion = 1; }, [&] { instrument.machineVersion = 0; },
         "Firmware Version Error"},
        {"time-out", [&] { instrument.answersActiveSense = false; },
         [&] { instrument.answersActiveSense = true; }, "Sync Error"},
        {"busy", [&] { ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag()); },
         [&] { api->MAPI_resetSyncReadyFlag(); }, "Sync Error - Busy"},
        {"no editor port", [&] { api->MAPI_associate(nullptr, &prefs, 1, nullptr); },
         [&] { api->MAPI_associate(editorPair.get(), &prefs, 1, nullptr); }, "Sync Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        RecordingProgressHandler handler;
        recall(handler);
        EXPECT_EQ(handler.lastText(), c.text);
        EXPECT_EQ(handler.results, std::vector<std::uint32_t>{CTotalRecall::kFailed});
        c.restore();
        expectReady();
        expectComplete();
    }
}

TEST_F(TotalRecallTest, ACancelledRecallEndsTheRunningSynchronisation) {
    RecordingProgressHandler handler;
    // Cancelled as soon as the first progress is reported.
    handler.onProgress = [&](const QString& text) {
        if (text.startsWith("Synchronizing"))
            QTimer::singleShot(0, qApp, [&] { api->MAPI_cancelRecall(); });
    };
    recall(handler);
    EXPECT_EQ(handler.lastText(), "Canceled");
    EXPECT_EQ(handler.results, std::vector<std::uint32_t>{CTotalRecall::kFailed});
    // The abort thread ends the synchronisation on the manager's thread.
    EXPECT_TRUE(runEventsUntil([&] { return !manager().isRunning() && api->isSyncReady(); }));
    expectReady();
    expectComplete();
}

TEST_F(TotalRecallTest, ACancelBeforeTheMemoryApiWasFreeStartsNothing) {
    RecordingProgressHandler handler;
    api->MAPI_lock(true);
    std::atomic<bool> returned{false};
    std::thread caller([&] {
        api->MAPI_totalRecall(nullptr, false, 0, &handler, nullptr);
        returned = true;
    });
    // The caller may not have begun yet: a cancel reaches only a running recall.
    while (!returned) {
        api->MAPI_cancelRecall();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    caller.join();
    api->MAPI_lock(false);
    EXPECT_EQ(handler.texts, std::vector<QString>{"Canceled"});
    EXPECT_EQ(handler.results, std::vector<std::uint32_t>{CTotalRecall::kFailed});
    EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Idle);
    expectReady();
}

} // namespace
