// A device memory API torn down, or given a new document, while the instrument keeps sending: the
// transports' threads go on handing notes and parameter changes in until the object is deleted,
// and none of them may reach a reception thread that is going or gone, nor the model while the
// editor rewrites it.
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace console_test;
using DeviceAddresses::kMasterVolume;
using DeviceAddresses::kSystemParam8;

namespace {

class TeardownUnderTrafficTest : public ConsoleFixture {
protected:
    TeardownUnderTrafficTest() : ConsoleFixture([] { return nullptr; }) {}

    // Sends notes and part volume changes in small bursts until stopped.
    void startFlood() {
        flooding = true;
        flood = std::thread([this] {
            unsigned char value = 0;
            while (flooding) {
                for (int i = 0; i < 8; ++i, value = (value + 1) & 0x7F) {
                    instrument.transmit({0x90, 0x3C, static_cast<unsigned char>(value | 1)});
                    instrument.transmit(
                        SimulatedInstrument::parameterChange(0x37, 0x02, 0x0C, {value}));
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    void stopFlood() {
        flooding = false;
        if (flood.joinable())
            flood.join();
    }
    ~TeardownUnderTrafficTest() override { stopFlood(); }

    // A device memory API on two fresh port pairs, online in step.
    J5VIMemAPI_vst_rack_qx* connect(std::unique_ptr<TransportPortPair>& channelPair,
                                    std::unique_ptr<TransportPortPair>& editorPair) {
        channelPair =
            std::make_unique<TransportPortPair>(VirtualInstrumentLink::editorTransport(), 0);
        editorPair =
            std::make_unique<TransportPortPair>(VirtualInstrumentLink::editorTransport(), 1);
        J5VIMemAPI_vst_rack_qx* memApi = makeDeviceMemApi();
        if (!memApi)
            return nullptr;
        for (TransportPortPair* pair : {channelPair.get(), editorPair.get()}) {
            if (!pair->open())
                return nullptr;
            pair->selectPorts(hostChosenPorts().data(), 0);
            pair->attach(memApi);
        }
        memApi->MAPI_associate(channelPair.get(), &prefs, 0, nullptr);
        memApi->MAPI_associate(editorPair.get(), &prefs, 1, nullptr);
        memApi->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u,
                                 IMemAPI::kPostNotify);
        return memApi;
    }

    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    VirtualInstrumentLink link{instrument};
    std::atomic<bool> flooding{false};
    std::thread flood;
};

} // namespace

TEST_F(TeardownUnderTrafficTest, TheLastReleaseWhileMessagesPourIn) {
    startFlood();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<TransportPortPair> channelPair, editorPair;
        J5VIMemAPI_vst_rack_qx* memApi = connect(channelPair, editorPair);
        ASSERT_NE(memApi, nullptr);
        // The host's pairs hand messages in until the object itself goes; its Qt side is the
        // last of it that the teardown deletes.
        QObject::connect(memApi->qself(), &QObject::destroyed, [&] {
            channelPair->attach(nullptr);
            editorPair->attach(nullptr);
        });
        ASSERT_TRUE(krqx::test::waitUntil(
            [&] { return channelPair->handed() > 20 && editorPair->handed() > 20; }));

        EXPECT_EQ(memApi->Release(), 0u);
    }
    stopFlood();
}

// File > New while the instrument's parameter changes are handled: the new document's writes to
// the system settings and micro tunings take the model as every other writer does, and the
// settings end as the initial data.
TEST_F(TeardownUnderTrafficTest, ANewDocumentWhileMessagesPourIn) {
    std::unique_ptr<TransportPortPair> channelPair, editorPair;
    J5VIMemAPI_vst_rack_qx* memApi = connect(channelPair, editorPair);
    ASSERT_NE(memApi, nullptr);
    const int initialVolume =
        memApi->MAPI_getIndParamDefault(kSystemParam8, kMasterVolume, 0, false, nullptr);
    memApi->MAPI_setIndParam(kSystemParam8, kMasterVolume, 0, initialVolume ^ 1, ~0u,
                             IMemAPI::kPostNotify);
    startFlood();
    for (int round = 0; round < 8; ++round) {
        const int before = editorPair->handed();
        ASSERT_TRUE(krqx::test::waitUntil([&] { return editorPair->handed() > before + 4; }));
        ASSERT_EQ(memApi->MAPI_editorDataInit(), S_OK);
    }
    stopFlood();
    EXPECT_EQ(memApi->MAPI_getIndParam(kSystemParam8, kMasterVolume, 0, false, nullptr),
              initialVolume);
    QObject::connect(memApi->qself(), &QObject::destroyed, [&] {
        channelPair->attach(nullptr);
        editorPair->attach(nullptr);
    });
    EXPECT_EQ(memApi->Release(), 0u);
}
