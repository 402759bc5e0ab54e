// The identity check against the simulated instrument over the in-process MIDI system: the wait
// for active sensing, the identity request and its reply, and the time-outs when the instrument
// is silent or late.
#include "console/sync/CIdentityRequest.h"
#include "console/tests/support/WireFixture.h"
#include "testsupport/QtThreadSpy.h"

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

const std::string kIdentityRequestHex = "f0 7e 00 06 01 f7";

// The memory API with an identity check whose watchdogs have the intervals a test gives.
class TimedIdentityMemAPI : public J5VIMemAPI_vst_rack_qx {
public:
    TimedIdentityMemAPI(int replyMs, int activeSenseMs) : identity(this, replyMs, activeSenseMs) {}
    CIdentityRequest* MAPI_getIdentityRequest() override { return &identity; }

private:
    CIdentityRequest identity;
};

class IdentityCheck : public WireFixture {
protected:
    IdentityCheck() = default;
    IdentityCheck(int replyMs, int activeSenseMs)
        : WireFixture([=] { return new TimedIdentityMemAPI(replyMs, activeSenseMs); }) {}

    CIdentityRequest& identity() { return *api->MAPI_getIdentityRequest(); }
    int identityRequestsSent() {
        int count = 0;
        for (const Bytes& m : instrument.messages())
            count += hexBytes(m) == kIdentityRequestHex;
        return count;
    }
    // Starts the check and runs events until one of its signals came (false on the deadline).
    bool check(int deadlineMs = 10000) {
        identity().sendSysEx();
        return runEventsUntil(
            [&] { return versions.count() + wrongModels.count() + timeOuts.count() > 0; },
            deadlineMs);
    }

    krqx::test::QtThreadSpy versions{&identity(), &CIdentityRequest::emitMachineVersion};
    krqx::test::QtThreadSpy wrongModels{&identity(), &CIdentityRequest::emitIncorrectHardware};
    krqx::test::QtThreadSpy timeOuts{&identity(), &CIdentityRequest::emitTimeOutErr};
};

// The reply to the first request comes after the reply watchdog's two waits.
class IdentityCheckOfALateInstrument : public IdentityCheck {
protected:
    IdentityCheckOfALateInstrument()
        : IdentityCheck(200, CIdentityRequest::kActiveSenseIntervalMs) {}
};

class IdentityCheckOfASilentInstrument : public IdentityCheck {
protected:
    IdentityCheckOfASilentInstrument() : IdentityCheck(200, 200) {}
};

} // namespace

TEST_F(IdentityCheck, TheReplyTellsTheMachineVersionOrAnotherModel) {
    instrument.answersActiveSense = true;
    struct Case {
        int member;
        int version;
        int reportedVersion; // -1: incorrect hardware
    };
    for (const Case c : {Case{0x3906, 0, 0}, Case{0x3906, 2, 2}, Case{0x3907, 0, -1}}) {
        SCOPED_TRACE(c.member * 100 + c.version);
        versions.clear();
        wrongModels.clear();
        instrument.forget();
        instrument.familyMember = c.member;
        instrument.machineVersion = c.version;
        ASSERT_TRUE(check());
        // An answer to active sensing came first; then one identity request went out.
        EXPECT_FALSE(identity().isActiveSenseWatching());
        EXPECT_EQ(identityRequestsSent(), 1);
        EXPECT_FALSE(identity().isAwaitingReply());
        if (c.reportedVersion < 0) {
            EXPECT_EQ(wrongModels.count(), 1);
            EXPECT_EQ(versions.count(), 0);
        } else {
            ASSERT_EQ(versions.count(), 1);
            EXPECT_EQ(versions.at(0).at(0).toInt(), c.reportedVersion);
            EXPECT_EQ(identity().machineVersion(), c.reportedVersion);
        }
    }
    EXPECT_EQ(timeOuts.count(), 0);
}

TEST_F(IdentityCheck, AHeartbeatEndsTheWaitForActiveSensingToo) {
    identity().sendSysEx();
    instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
    ASSERT_TRUE(runEventsUntil([&] { return versions.count() == 1; }));
    EXPECT_EQ(identityRequestsSent(), 1);
}

TEST_F(IdentityCheckOfASilentInstrument, TimesOutAfterTheActiveSenseWaitAndOneRepetition) {
    instrument.silent = true;
    ASSERT_TRUE(check());
    ASSERT_EQ(timeOuts.count(), 1);
    EXPECT_EQ(timeOuts.at(0).at(0).value<Bulk::Error>(), Bulk::TimeOut);
    EXPECT_FALSE(identity().isActiveSenseWatching());
    // Without an answer to active sensing no identity request was sent.
    EXPECT_EQ(identityRequestsSent(), 0);
    EXPECT_EQ(identity().machineVersion(), -1);
    // The editor keeps asking for active sensing (twice a second, from its own thread: the
    // short watchdogs of this check may end before the first request).
    EXPECT_TRUE(runEventsUntil([&] { return instrument.activeSenseRequests() > 0; }, 5000));
}

TEST_F(IdentityCheckOfALateInstrument, TimesOutAfterTheRequestAndOneRepetition) {
    // Every answer comes a second late: the watch for active sensing (3 s) sees one, but the
    // reply watchdog gives up on the identity request first.
    instrument.answersActiveSense = true;
    instrument.answerDelayMs = 1000;
    ASSERT_TRUE(check());
    EXPECT_EQ(timeOuts.count(), 1);
    EXPECT_EQ(identityRequestsSent(), 2);
    EXPECT_FALSE(identity().isAwaitingReply());
    // The late replies come when none is awaited: nothing is reported.
    runEventsUntil([] { return false; }, 2500);
    EXPECT_EQ(versions.count(), 0);
    EXPECT_EQ(wrongModels.count(), 0);
}
