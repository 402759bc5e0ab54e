#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

// The target of the calls: records what arrived, on which thread.
class Recorder : public QObject {
public:
    std::vector<std::pair<int, int>> calls; // (posting thread, sequence number)
    std::vector<int> values;
    QString text;
    bool allOnQtThread = true;
    int nullTargets = 0;

    static Recorder* from(QObject* object) {
        auto* recorder = dynamic_cast<Recorder*>(object);
        if (recorder && QThread::currentThread() != QCoreApplication::instance()->thread())
            recorder->allOnQtThread = false;
        return recorder;
    }
};

void recordSequence(QObject* object, int poster, int sequence, int) {
    if (Recorder* r = Recorder::from(object))
        r->calls.emplace_back(poster, sequence);
}

void post(QObject* target, auto function, auto... arguments) {
    QCoreApplication::postEvent(CAppServervst_rack_qx::s_marshallDispatcher,
                                new TMarshallEvent_vst_rack_qx(target, function, arguments...));
}

class MarshalledCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        server = CAppServervst_rack_qx::Instance(this);
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        server->release();
    }

    CAppServervst_rack_qx* server = nullptr;
};

TEST_F(MarshalledCallTest, CallsFromSeveralThreadsRunOnTheQtThreadInPostingOrderPerPoster) {
    constexpr int kPosters = 6;
    constexpr int kCalls = 2000;
    Recorder recorder;
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
        posters.emplace_back([&recorder, p] {
            for (int i = 0; i < kCalls; ++i)
                post(&recorder, &recordSequence, p, i, 0);
        });
    // Every poster finishes before the Qt thread runs a single call: posting never waits.
    for (auto& poster : posters)
        poster.join();
    EXPECT_TRUE(recorder.calls.empty());

    ASSERT_TRUE(runEventsUntil([&] { return recorder.calls.size() == kPosters * kCalls; }))
        << "only " << recorder.calls.size() << " calls ran before the deadline";
    EXPECT_TRUE(recorder.allOnQtThread);
    std::vector<int> next(kPosters, 0);
    for (const auto& [poster, sequence] : recorder.calls)
        ASSERT_EQ(sequence, next[static_cast<std::size_t>(poster)]++) << "poster " << poster;
}

TEST_F(MarshalledCallTest, EachFormPassesItsArguments) {
    Recorder recorder;
    QString text = QStringLiteral("editor file");
    post(&recorder, [](QObject* o) { Recorder::from(o)->values.push_back(-1); });
    post(
        &recorder, [](QObject* o, int v) { Recorder::from(o)->values.push_back(v); }, 7);
    post(
        &recorder, [](QObject* o, QString* t) { Recorder::from(o)->text = *t; }, &text);
    post(
        &recorder,
        [](QObject* o, int a, int b, int c) {
            Recorder::from(o)->values.insert(Recorder::from(o)->values.end(), {a, b, c});
        },
        1, 2, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.values, (std::vector<int>{-1, 7, 1, 2, 3}));
    EXPECT_EQ(recorder.text, text);
}

TEST_F(MarshalledCallTest, ACallWhoseTargetIsGoneIsDroppedAndOneWithoutTargetRuns) {
    static int ranWithNull = 0;
    static int ranWithObject = 0;
    auto count = [](QObject* o) { ++(o ? ranWithObject : ranWithNull); };
    auto* doomed = new Recorder;
    post(doomed, +count);
    post(nullptr, +count);
    delete doomed;
    QCoreApplication::processEvents();
    EXPECT_EQ(ranWithObject, 0);
    EXPECT_EQ(ranWithNull, 1);
}

TEST(AppServer, IsOneServerForAllItsUsers) {
    testApplication();
    CAppServervst_rack_qx* first = CAppServervst_rack_qx::Instance(nullptr);
    CAppServervst_rack_qx* second = CAppServervst_rack_qx::Instance(&first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->usageCount(), 2);
    EXPECT_NE(CAppServervst_rack_qx::s_marshallDispatcher, nullptr);
    EXPECT_EQ(CAppServervst_rack_qx::s_marshallDispatcher->thread(), testApplication().thread());
    second->release();
    EXPECT_EQ(first->usageCount(), 1);
    first->release();
    EXPECT_EQ(CAppServervst_rack_qx::s_marshallDispatcher, nullptr);
}

TEST(AppServer, ADispatcherStartedOffTheQtThreadStillRunsCallsThere) {
    testApplication();
    CAppServervst_rack_qx* server = nullptr;
    std::thread([&server] { server = CAppServervst_rack_qx::Instance(nullptr); }).join();
    Recorder recorder;
    post(&recorder, &recordSequence, 0, 0, 0);
    ASSERT_TRUE(runEventsUntil([&] { return !recorder.calls.empty(); }));
    EXPECT_TRUE(recorder.allOnQtThread);
    server->release();
}

} // namespace
