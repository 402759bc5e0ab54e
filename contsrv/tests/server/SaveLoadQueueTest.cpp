/*
 * Puts load and save jobs into a server's queue and checks their order, cancelling, progress
 * reports and clean-up as a recording client sees them. JobServer replaces the sample hooks with
 * scripted jobs: queueLoad and queueSave add requests under the manager's lock, and the hooks run
 * later on the server's side. A gate holds loads at their start, so a test can act while one is
 * pending; tests that need no such pause open it first. The last two tests build their own
 * servers, one with the plain base hooks and one destroyed while a job is still queued.
 */
#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/server/ServerParameter.h"
#include "testsupport/ThreadWait.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

// A server whose sample-load hook is a long job as a platform's is: it reports progress to the
// client, checks for a cancel between steps and ends with one final report. The first value of
// the request carries the request id, the second the result the job ends with. A job can be
// held at its start until the test opens the gate.
class JobServer : public Server {
public:
    using Server::Server;
    // The gate opens first, so that a held job can run on. The thread has to stop here and not in
    // the base destructor: by then the gate members are gone and a virtual call would no longer
    // reach the hooks of this class.
    ~JobServer() override {
        openGate();
        stopSaveLoadThread();
    }

    unsigned int loadWaveImage(unsigned int client, GenericWaveFile*, unsigned int, unsigned int,
                               unsigned int requestId, unsigned int endResult,
                               unsigned int) override {
        {
            std::unique_lock hold(gateMutex);
            // Recorded before the wait, so waitStarted can return while the job is still held at
            // the gate.
            started.push_back(requestId);
            // Tests waiting for a start and jobs waiting for the gate share one condition
            // variable, so all waiters are woken and each checks its own condition.
            gateChanged.notify_all();
            // A test that never opens the gate fails at its end, not hangs here.
            gateChanged.wait_for(hold, krqx::test::ThreadWaitLimit, [&] { return gateOpen; });
        }
        // The gate's mutex is released by now. An uncancelled job reports 0, 200, 400, 600 and 800
        // here and then its final value, six reports in all.
        for (unsigned int step = 0; step < 5; ++step) {
            // The check comes before the step's report, so a job cancelled while held at the gate
            // sends CancelEnd as its single report. A cancel still carries a successful result.
            if (getCancelFlag(requestId)) {
                sendLoadProgress(client, requestId, ProgressValue_CancelEnd, ContSrvResult_Success,
                                 ContentNumber_Void, true);
                return 1;
            }
            sendLoadProgress(client, requestId, step * 200, ContSrvResult_Success,
                             ContentNumber_Void, true);
        }
        const auto result = static_cast<_ContSrvResult>(endResult);
        // A result of 1 ends in End and any other, such as 42, in ErrorEnd with that result. The 7
        // is a fixed content number by which tests recognise this report.
        sendLoadProgress(client, requestId,
                         result == 1 ? ProgressValue_End : ProgressValue_ErrorEnd, result, 7, true);
        return result;
    }

    // Like the base hook it reports nothing itself; it may write the sample out to disk first.
    unsigned int saveWaveImage(unsigned int, GenericWaveFile* file, unsigned int, unsigned int,
                               unsigned int& progress) override {
        if (saveWritesDisk) {
            // This writes to the disk directly and leaves the text behind, so a test can see
            // whether the server removes the file after a cancel or failure.
            std::FILE* disk = std::fopen(file->getName().c_str(), "w");
            if (disk != nullptr) {
                std::fputs("partial", disk);
                std::fclose(disk);
            }
        }
        // Progress and result travel separately, which lets a test make them disagree, for example
        // progress 500 with result 1.
        progress = saveProgress;
        return saveResult;
    }

    // The gate never closes again, so loads queued after this call run without a pause.
    void openGate() {
        std::lock_guard hold(gateMutex);
        gateOpen = true;
        gateChanged.notify_all();
    }
    // Ids stay in the list, so this also succeeds for a job that has started and ended before the
    // call. It returns false after 20 seconds.
    bool waitStarted(unsigned int requestId) {
        std::unique_lock hold(gateMutex);
        return gateChanged.wait_for(hold, std::chrono::seconds(20), [&] {
            return std::find(started.begin(), started.end(), requestId) != started.end();
        });
    }

    // Queues a sample load as a request handler would, under the manager's mutex.
    unsigned int queueLoad(char const* clientName, unsigned int endResult) {
        getEventPortManager()->lock();
        // The id is taken and the request queued under one lock. The id goes into the parameter as
        // well, because the hook needs it to report and to look up the cancel flag.
        const unsigned int id = takeRequestId();
        queueRequest(new LoadWaveParameter(getClientPortIndex(clientName), clientName, nullptr,
                                           false, 1, WaveId_Void, id, endResult, 0),
                     id);
        getEventPortManager()->unlock();
        return id;
    }

    // Queues a WAV save to path as the request handler does: the file is opened for writing at
    // once.
    unsigned int queueSave(char const* clientName, char const* path) {
        getEventPortManager()->lock();
        const unsigned int id = takeRequestId();
        queueRequest(new SaveWaveParameter(getClientPortIndex(clientName), clientName,
                                           new WavFile(path, OpenMode_Write, id), true, 1, 0),
                     id);
        getEventPortManager()->unlock();
        return id;
    }

    using Server::addOpenProject;

    // The save hook reads these three without a lock. Set them before queueing a save and leave
    // them alone until that save has run.
    unsigned int saveProgress = ProgressValue_End;
    unsigned int saveResult = 1;
    bool saveWritesDisk = false;

private:
    // Guards gateOpen and started, which the job's thread and the test's thread both use.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    std::vector<unsigned int> started;
};

// The progress reports (id, progress, value, result) one client received for a request.
std::vector<std::vector<std::uint32_t>> progressOf(RecordingClient& client, unsigned int type,
                                                   unsigned int requestId) {
    std::vector<std::vector<std::uint32_t>> found;
    for (const Received& event : client.of(type)) {
        // Reports for other requests are skipped, so jobs that run one after the other can be
        // checked apart. The test for emptiness protects the access to the first word.
        if (!event.words.empty() && event.words[0] == requestId) {
            found.push_back(event.words);
        }
    }
    return found;
}

// Counts instead of answering yes or no, so that tests can tell a job that ends twice from one
// that ends once. Each report needs at least two words.
unsigned int finalReports(std::vector<std::vector<std::uint32_t>> const& reports) {
    unsigned int count = 0;
    for (const auto& report : reports) {
        count += isFinalProgress(report[1]) ? 1 : 0;
    }
    return count;
}

class SaveLoadQueueTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the manager outlives both the client and the
    // server that were built on it.
    EventPortManager manager;
    std::unique_ptr<JobServer> server =
        makeServer<JobServer>(manager, freshUserRoot("queue"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client{&manager, "Port_Editor"};

    // Returns the first word of the reply, which holds the result of the operation.
    unsigned int ask(unsigned int type, unsigned int value) {
        MemoryHolder reply(16);
        client.request(type, words({value}).get(), &reply);
        return replyWord(reply, 0);
    }
    bool loadSaveFlag() {
        MemoryHolder reply(16);
        client.request(EvtTyp_RequestLoadSaveFlag, nullptr, &reply);
        // The flag is a single byte straight after the event header, so it is read from the raw
        // data and not as a word.
        return reply.getData()[EvtSrv_vst_rack_qx::EventHeaderSize] != 0;
    }
    // Returns at the first final report. It does not notice a second one, so tests that care count
    // the reports themselves.
    bool waitForFinal(unsigned int requestId, unsigned int type = EvtTyp_ProgressLoad) {
        return krqx::test::waitUntil(
            [&] { return finalReports(progressOf(client, type, requestId)) != 0; });
    }
};

TEST_F(SaveLoadQueueTest, CancelledJobsEndOnceWithCancelEnd) {
    const unsigned int running = server->queueLoad("Port_Editor", 1);
    // The first load is held at the gate and this one waits behind it, so the cancels below meet
    // one job that has started and one that has not.
    const unsigned int queued = server->queueLoad("Port_Editor", 1);
    ASSERT_TRUE(server->waitStarted(running));
    EXPECT_TRUE(loadSaveFlag());

    // Requests are answered at once while the job runs; either cancel request cancels a load.
    EXPECT_EQ(ask(EvtTyp_CancelLoad, running), ContSrvResult_Success);
    EXPECT_EQ(ask(EvtTyp_CancelSave, running), ContSrvResult_Success);
    EXPECT_EQ(ask(EvtTyp_CancelLoad, queued), ContSrvResult_Success);
    EXPECT_EQ(ask(EvtTyp_CancelLoad, 99), ContSrvResult_BadArgument);
    // The project of a pending load cannot be closed.
    EXPECT_EQ(ask(EvtTyp_CloseProject, running), ContSrvResult_ProjectInUse);
    EXPECT_EQ(ask(EvtTyp_CloseProject, queued), ContSrvResult_ProjectInUse);

    server->openGate();
    ASSERT_TRUE(waitForFinal(running));
    ASSERT_TRUE(waitForFinal(queued));
    for (unsigned int id : {running, queued}) {
        // The load cancelled before it started must also end with one final report, or a client
        // waiting for it would never learn of its end.
        const auto reports = progressOf(client, EvtTyp_ProgressLoad, id);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(finalReports(reports), 1u) << id;
        EXPECT_EQ(reports.back()[1], ProgressValue_CancelEnd) << id;
        // A cancel after the final report finds nothing to cancel.
        EXPECT_EQ(ask(EvtTyp_CancelLoad, id), ContSrvResult_BadArgument);
    }
    EXPECT_FALSE(loadSaveFlag());
}

// The bulk dump asks a work client for the flag before every message it receives: each ask
// is answered anew, from the same reused holder, while a job runs and after it has ended.
TEST_F(SaveLoadQueueTest, AWorkClientReadsTheFlagAnewAtEveryAsk) {
    auto flag = [this](Work& work) {
        // The test takes the manager's lock around the call, as it does for the construction of
        // the work client below.
        manager.lock();
        const unsigned char value = work.getLoadSaveFlag();
        manager.unlock();
        return value;
    };
    manager.lock();
    Work work(&manager, "Port_Flags");
    manager.unlock();
    EXPECT_EQ(flag(work), 0u);
    const unsigned int running = server->queueLoad("Port_Editor", 1);
    ASSERT_TRUE(server->waitStarted(running));
    EXPECT_EQ(flag(work), 1u);
    EXPECT_EQ(flag(work), 1u);
    server->openGate();
    ASSERT_TRUE(waitForFinal(running));
    // Polled instead of read once, so the test does not depend on the flag dropping at the very
    // moment the final report is recorded.
    EXPECT_TRUE(krqx::test::waitUntil([&] { return flag(work) == 0u; }));
}

TEST_F(SaveLoadQueueTest, JobsRunInArrivalOrderAndEndWithTheirResult) {
    server->openGate();
    const unsigned int first = server->queueLoad("Port_Editor", 1);
    EXPECT_EQ(client.request(EvtTyp_RequestHostList, nullptr), ContSrvResult_Success);
    // The wanted result is handed in with the request and must come back in the final report,
    // where it is checked as 42.
    const unsigned int failing = server->queueLoad("Port_Editor", ContSrvResult_ReadError);
    ASSERT_TRUE(waitForFinal(failing));
    ASSERT_TRUE(client.waitFor(EvtTyp_ReceiveHostList));

    const auto good = progressOf(client, EvtTyp_ProgressLoad, first);
    // Five step reports and the final one.
    ASSERT_EQ(good.size(), 6u);
    for (unsigned int step = 0; step < 5; ++step) {
        EXPECT_EQ(good[step],
                  (std::vector<std::uint32_t>{first, step * 200, ContentNumber_Void, 1}));
    }
    EXPECT_EQ(good.back(), (std::vector<std::uint32_t>{first, ProgressValue_End, 7, 1}));
    const auto bad = progressOf(client, EvtTyp_ProgressLoad, failing);
    EXPECT_EQ(finalReports(bad), 1u);
    EXPECT_EQ(bad.back(), (std::vector<std::uint32_t>{failing, ProgressValue_ErrorEnd, 7, 42}));

    // Arrival order: the first load ended before the host list was sent, and the failing
    // load started after it, although all three were queued at once.
    const std::vector<Received> all = client.all();
    // Gives the index of the first match, or the size of the list if there is none. The waits
    // above make sure that the events looked for were received.
    auto position = [&](auto&& match) {
        return std::find_if(all.begin(), all.end(), match) - all.begin();
    };
    const auto firstEnd = position([&](const Received& e) {
        return e.type == EvtTyp_ProgressLoad && e.words[0] == first &&
               e.words[1] == ProgressValue_End;
    });
    const auto hosts = position([](const Received& e) { return e.type == EvtTyp_ReceiveHostList; });
    const auto failingStart = position(
        [&](const Received& e) { return e.type == EvtTyp_ProgressLoad && e.words[0] == failing; });
    EXPECT_LT(firstEnd, hosts);
    EXPECT_LT(hosts, failingStart);
}

TEST_F(SaveLoadQueueTest, BaseHostListAnswersAnEmptyListAndNotSupported) {
    // The request itself succeeds at once; that the base server has no host list shows only in the
    // message that arrives later.
    EXPECT_EQ(client.request(EvtTyp_RequestHostList, nullptr), ContSrvResult_Success);
    ASSERT_TRUE(client.waitFor(EvtTyp_ReceiveHostList));
    // The empty list is its end marker alone, then the result.
    EXPECT_EQ(client.of(EvtTyp_ReceiveHostList)[0].words, (std::vector<std::uint32_t>{0, 15}));
}

TEST_F(SaveLoadQueueTest, SampleLoadRewritesTheWaveformTableAndTellsTheCmsClient) {
    server->openGate();
    // Registered before the load is queued, so that it is there to receive the notice.
    RecordingClient cms(&manager, cmsName);
    const unsigned int id = server->queueLoad("Port_Editor", 1);
    ASSERT_TRUE(cms.waitFor(EvtTyp_PostLoadWaveform));
    // Read without a wait of its own: this relies on the table update reaching clients before the
    // notice that the cms client was waited for.
    const auto notices = client.of(EvtTyp_UpdateContents);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().words, std::vector<std::uint32_t>{ContType_Waveform});
    // Only the recorded cms client hears of the waveform.
    EXPECT_TRUE(client.of(EvtTyp_PostLoadWaveform).empty());
    EXPECT_EQ(finalReports(progressOf(client, EvtTyp_ProgressLoad, id)), 1u);
}

TEST_F(SaveLoadQueueTest, ClosingProjects) {
    bool destroyed = false;
    // The deleter is passed as a lambda without captures, and such a lambda cannot reach the local
    // flag. A static pointer needs no capture and is set anew on each run.
    static bool* destroyedFlag;
    destroyedFlag = &destroyed;
    manager.lock();
    const unsigned int id = server->takeRequestId();
    // A stand-in container: the deleter only records that the server let go of it.
    int stand_in = 0;
    server->addOpenProject(id, Server::OpenProject(reinterpret_cast<ProjectFile*>(&stand_in),
                                                   [](ProjectFile*) { *destroyedFlag = true; }));
    manager.unlock();
    // The next id belongs to no open project, so the close is turned down and the container stays.
    EXPECT_EQ(ask(EvtTyp_CloseProject, id + 1), ContSrvResult_BadArgument);
    EXPECT_EQ(ask(EvtTyp_CloseProject, id), ContSrvResult_Success);
    EXPECT_TRUE(destroyed);
    // The first close took the entry out, so the same id is now unknown.
    EXPECT_EQ(ask(EvtTyp_CloseProject, id), ContSrvResult_BadArgument);
}

TEST_F(SaveLoadQueueTest, SaveProgressLeavesTheRequestRunningUntilItsFinalValue) {
    manager.lock();
    const unsigned int id = server->takeRequestId();
    // A host list request makes the id pending without a job that sends save progress under it.
    // The two reports counted at the end are those the test sends itself.
    server->queueRequest(new Server::HostListParameter(EvtSrv_vst_rack_qx::EvtPortIndex_Max), id);
    const unsigned int index = server->getClientPortIndex("Port_Editor");
    // The value 500 is not final, so the id stays in the running set. The last argument is false
    // here, where the test holds the manager's lock, and true below, where it does not.
    server->sendSaveProgress(index, id, 500, ContSrvResult_Success, false);
    EXPECT_TRUE(server->isLoadOrSaveRunning());
    manager.unlock();
    // A cancel is accepted while the request is pending but does not end it. The final report
    // further down does that, after which the same cancel finds nothing.
    EXPECT_EQ(ask(EvtTyp_CancelSave, id), ContSrvResult_Success);
    server->sendSaveProgress(index, id, ProgressValue_ErrorEnd, ContSrvResult_WriteError, true);
    EXPECT_FALSE(loadSaveFlag());
    EXPECT_EQ(ask(EvtTyp_CancelSave, id), ContSrvResult_BadArgument);
    const auto reports = client.of(EvtTyp_ProgressSave);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].words, (std::vector<std::uint32_t>{id, 500, 1}));
    EXPECT_EQ(reports[1].words, (std::vector<std::uint32_t>{id, ProgressValue_ErrorEnd, 44}));
}

TEST_F(SaveLoadQueueTest, SmfCompletionsBecomeFinalProgress) {
    const unsigned int index = server->getClientPortIndex("Port_Editor");
    manager.lock();
    const unsigned int load = server->takeRequestId();
    const unsigned int save = server->takeRequestId();
    server->queueRequest(new Server::HostListParameter(EvtSrv_vst_rack_qx::EvtPortIndex_Max), load);
    server->queueRequest(new Server::HostListParameter(EvtSrv_vst_rack_qx::EvtPortIndex_Max), save);
    manager.unlock();
    // The words are client index, request id and result. Result 1 becomes End and 42 becomes
    // ErrorEnd, and the load report has a content number that the save report lacks.
    client.request(EvtTyp_FinishSmfLoad, words({index, load, 1}).get());
    client.request(EvtTyp_FinishSmfSave, words({index, save, 42}).get());
    EXPECT_EQ(progressOf(client, EvtTyp_ProgressLoad, load).back(),
              (std::vector<std::uint32_t>{load, ProgressValue_End, ContentNumber_Void, 1}));
    EXPECT_EQ(progressOf(client, EvtTyp_ProgressSave, save).back(),
              (std::vector<std::uint32_t>{save, ProgressValue_ErrorEnd, 42}));
    EXPECT_FALSE(loadSaveFlag());
}

TEST_F(SaveLoadQueueTest, FailedSampleSavesRemoveOnlyWhatTheyMade) {
    char path[] = "/tmp/krqx-save-XXXXXX";
    // Used for a unique name alone: the descriptor is closed at once and each case starts by
    // unlinking the file.
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Reads through stdio and not through File, because the test checks what File knows and what
    // lies on the disk separately. An absent file gives "(none)", an empty one an empty string.
    auto onDisk = [&] {
        std::FILE* disk = std::fopen(path, "r");
        std::string bytes;
        if (disk != nullptr) {
            for (int c = std::fgetc(disk); c != EOF; c = std::fgetc(disk)) {
                bytes.push_back(static_cast<char>(c));
            }
            std::fclose(disk);
        }
        return disk != nullptr ? bytes : std::string("(none)");
    };
    struct Case {
        const char* what;
        unsigned int result;
        unsigned int progress;
        bool hookWritesDisk;
        const char* diskBefore; // null: no file there before the save
        // Compared with File::exists, apart from the disk's content. In the cases with an older
        // file it is false although "older" can still be read from the disk.
        bool entryKept;
        const char* diskAfter;
        unsigned int finalProgress;
        unsigned int finalResult;
    };
    server->openGate();
    // The last case returns result 1 but stops at progress 500. The server must not take that for
    // a finished save: it is to report ErrorEnd with 44 and drop the file.
    const Case cases[] = {
        {"saved", 1, ProgressValue_End, true, nullptr, true, "partial", ProgressValue_End, 1},
        {"cancelled", 1, ProgressValue_CancelEnd, true, nullptr, false, "(none)",
         ProgressValue_CancelEnd, 1},
        {"failed", 44, ProgressValue_ErrorEnd, true, nullptr, false, "(none)",
         ProgressValue_ErrorEnd, 44},
        {"failed beside an older file", 44, ProgressValue_ErrorEnd, false, "older", false, "older",
         ProgressValue_ErrorEnd, 44},
        {"cancelled beside an older file", 1, ProgressValue_CancelEnd, false, "older", false,
         "older", ProgressValue_CancelEnd, 1},
        {"success claimed without an end", 1, 500, false, nullptr, false, "(none)",
         ProgressValue_ErrorEnd, 44},
    };
    for (const Case& c : cases) {
        ::unlink(path);
        // The older file has to be there before queueSave, which opens the path for writing at
        // once.
        if (c.diskBefore != nullptr) {
            std::FILE* disk = std::fopen(path, "w");
            ASSERT_NE(disk, nullptr);
            std::fputs(c.diskBefore, disk);
            std::fclose(disk);
        }
        server->saveResult = c.result;
        server->saveProgress = c.progress;
        server->saveWritesDisk = c.hookWritesDisk;
        const unsigned int id = server->queueSave("Port_Editor", path);
        ASSERT_TRUE(File::exists(path));
        // A load queued behind the save tells when the save has run.
        ASSERT_TRUE(waitForFinal(server->queueLoad("Port_Editor", 1)));
        EXPECT_EQ(File::exists(path), c.entryKept) << c.what;
        EXPECT_EQ(onDisk(), c.diskAfter) << c.what;
        // The hook reports nothing, yet the job ends with exactly one final report.
        EXPECT_EQ(progressOf(client, EvtTyp_ProgressSave, id),
                  (std::vector<std::vector<std::uint32_t>>{{id, c.finalProgress, c.finalResult}}))
            << c.what;
        EXPECT_FALSE(loadSaveFlag()) << c.what;
        // Clears the entry that a successful save keeps, as the next case uses the same path
        // again.
        File::remove(path);
    }
    ::unlink(path);
}

TEST(SaveLoadBaseHookTest, SampleJobsEndOnceAndLeaveTheRunningSet) {
    EventPortManager manager;
    auto server =
        makeServer<Server>(manager, freshUserRoot("basehook"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client(&manager, "Port_Editor");
    const std::string path = "/test-basehook/sample.wav";
    manager.lock();
    const unsigned int index = server->getClientPortIndex("Port_Editor");
    const unsigned int load = server->takeRequestId();
    // The parameter holds 0 where queueLoad puts the request id, yet the report is expected under
    // the id given to queueRequest.
    server->queueRequest(new Server::LoadWaveParameter(index, "Port_Editor", nullptr, false, 1,
                                                       WaveId_Void, 0, 0, 0),
                         load);
    const unsigned int save = server->takeRequestId();
    server->queueRequest(
        new Server::SaveWaveParameter(index, "Port_Editor",
                                      new WavFile(path.c_str(), OpenMode_Write, save), true, 1, 0),
        save);
    manager.unlock();
    // The save stands behind the load in the queue, so its report means that the load has ended
    // too.
    ASSERT_TRUE(client.waitFor(EvtTyp_ProgressSave));
    // The base hooks do nothing and say so.
    EXPECT_EQ(progressOf(client, EvtTyp_ProgressLoad, load),
              (std::vector<std::vector<std::uint32_t>>{
                  {load, ProgressValue_ErrorEnd, ContentNumber_Void, 15}}));
    EXPECT_EQ(progressOf(client, EvtTyp_ProgressSave, save),
              (std::vector<std::vector<std::uint32_t>>{{save, ProgressValue_ErrorEnd, 15}}));
    manager.lock();
    EXPECT_FALSE(server->isLoadOrSaveRunning());
    manager.unlock();
    // Opening the file for writing made an entry; a save that ends in an error must not leave it
    // behind.
    EXPECT_FALSE(File::exists(path.c_str()));
    server.reset();
    File::remove("/test-basehook*");
}

TEST(SaveLoadShutdownTest, DestroyingTheServerRunsTheQueuedJobsFirst) {
    EventPortManager manager;
    auto server =
        makeServer<JobServer>(manager, freshUserRoot("shutdown"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client(&manager, "Port_Editor");
    const unsigned int id = server->queueLoad("Port_Editor", 1);
    // No one has opened the gate so far; the destructor does it. The client is still alive at this
    // point and so receives what the job sends.
    server.reset();
    const auto reports = progressOf(client, EvtTyp_ProgressLoad, id);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(finalReports(reports), 1u);
    // End and not CancelEnd shows that the job ran to its finish instead of being cut short.
    EXPECT_EQ(reports.back()[1], ProgressValue_End);
}

} // namespace
