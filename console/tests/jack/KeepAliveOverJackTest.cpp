// Editor and simulated instrument through a real JACK server: the identity check, and the
// connection kept alive by the instrument's heartbeats or its answers to active sensing until it
// falls silent.
#include "console/midi/ActiveSenseRequest.h"
#include "console/sync/CIdentityRequest.h"
#include "console/tests/support/JackWireFixture.h"

using namespace console_test;

namespace {

// Longer than two periods of the heartbeat watchdog, the most it forgives.
constexpr int kLongerThanTheWatchdogMs = 2 * J5VQObject::kHeartBeatIntervalMs + 1000;

class KeepAliveOverJackTest : public JackWireFixture {
protected:
    int online() const { return editorValue(kEditorState, kOnline); }
    // Runs events for a while; false when the editor left the online state meanwhile.
    bool staysOnlineFor(int ms) {
        return !runEventsUntil([&] { return online() != kOnlineInStep; }, ms);
    }
};

} // namespace

TEST_F(KeepAliveOverJackTest, TheIdentityCheckFindsTheInstrument) {
    ASSERT_TRUE(pair);
    instrument.answersActiveSense = true;
    CIdentityRequest& identity = *api->MAPI_getIdentityRequest();
    std::vector<int> versions;
    QObject::connect(&identity, &CIdentityRequest::emitMachineVersion, &identity,
                     [&](int version) { versions.push_back(version); });
    identity.sendSysEx();
    ASSERT_TRUE(runEventsUntil([&] { return versions.size() == 1; }));
    EXPECT_EQ(versions.front(), 0);
    EXPECT_EQ(identity.machineVersion(), 0);
}

TEST_F(KeepAliveOverJackTest, HeartbeatsOrActiveSensingKeepTheEditorOnlineUntilSilence) {
    ASSERT_TRUE(pair);
    std::vector<bool> jobs;
    QObject::connect(&qself(), &J5VQObject::selfJob, &qself(),
                     [&](bool on) { jobs.push_back(on); });
    instrument.startHeartbeats(std::chrono::milliseconds(1000));
    setEditorValue(kEditorState, kOnline, kOnlineInStep);
    EXPECT_TRUE(staysOnlineFor(kLongerThanTheWatchdogMs));

    // The editor asks for active sensing twice a second; the answers alone keep it online.
    instrument.stopHeartbeats();
    instrument.answersActiveSense = true;
    const int requestsBefore = instrument.activeSenseRequests();
    EXPECT_TRUE(staysOnlineFor(kLongerThanTheWatchdogMs));
    EXPECT_GE(instrument.activeSenseRequests() - requestsBefore,
              kLongerThanTheWatchdogMs / ActiveSenseRequest::kPeriodMs / 2);

    instrument.silent = true;
    ASSERT_TRUE(
        runEventsUntil([&] { return online() == kOnlineNone; }, 3 * kLongerThanTheWatchdogMs));
    ASSERT_FALSE(jobs.empty());
    EXPECT_FALSE(jobs.back());
}
