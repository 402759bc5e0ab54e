#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/types/Mode.h"

#include "memapi/tests/support/TestView.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace EditorValues;
using console_test::RecordingMemAPI;
using Bytes = RecordingMemAPI::Bytes;

class ParameterRoadTest : public ::testing::Test {
protected:
    ~ParameterRoadTest() override {
        api->Release();
        server->release();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    RecordingMemAPI* api = new RecordingMemAPI;
};

// A part's volume written by a view leaves as the instrument's parameter change; the same
// message with another value, received from the instrument, reaches the view bound to it.
TEST_F(ParameterRoadTest, AnEditLeavesAsItsMessageAndAReceivedMessageReachesTheView) {
    constexpr short part = 3;
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    TestView view(nullptr, -1, -1, -1);
    view.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    ASSERT_EQ(api->MAPI_assignServerPart(&view, part), S_OK);
    ASSERT_TRUE(view.connected);

    api->written.clear();
    const int sent = api->MAPI_getIndParam(47, 12, part, false, nullptr) == 100 ? 101 : 100;
    api->MAPI_setIndParam(47, 12, part, sent, ~0u, IMemAPI::kPostNotify);
    ASSERT_EQ(api->written.size(), 1u);
    Bytes message = api->written.front();
    ASSERT_GE(message.size(), 9u);
    EXPECT_EQ(message.front(), 0xF0);
    EXPECT_EQ(message.back(), 0xF7);
    const std::size_t data = message.size() - 2;
    EXPECT_EQ(message[data], sent);

    message[data] = 77;
    view.calls.clear();
    ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    EXPECT_EQ(api->MAPI_getIndParam(47, 12, part, false, nullptr), 77);
    ASSERT_TRUE(runEventsUntil([&] { return !view.calls.empty(); }));
    EXPECT_EQ(view.calls.back().value, 77);
    // The instrument's change is not sent back to it.
    EXPECT_EQ(api->written.size(), 1u);
}

// MAPI_receiveMIDI answers S_OK only for a message the model took: a message it drops changes
// nothing and is reported as refused, whether no handler stands at its address, its end byte is
// not where the parameter's size puts it, or its block is not received in the current mode.
TEST_F(ParameterRoadTest, AMessageTheModelDropsIsReportedAsRefused) {
    constexpr short part = 3;
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    const int sent = api->MAPI_getIndParam(47, 12, part, false, nullptr) == 100 ? 101 : 100;
    api->written.clear();
    api->MAPI_setIndParam(47, 12, part, sent, ~0u, IMemAPI::kPostNotify);
    api->MAPI_setIndParam(47, 12, part, 90, ~0u, IMemAPI::kPostNotify);
    ASSERT_EQ(api->written.size(), 2u);
    const Bytes volume = api->written.front(); // F0 43 1n 7F 03 37 03 0B sent F7
    ASSERT_EQ(volume.size(), 10u);
    const auto with = [&](std::size_t at, unsigned char byte) {
        Bytes m = volume;
        m[at] = byte;
        return m;
    };
    const auto receive = [&](const Bytes& m) {
        return api->MAPI_receiveMIDI(static_cast<int>(m.size()), m.data());
    };
    Bytes twoData = volume;
    twoData.insert(twoData.end() - 1, 0x00);
    struct Case {
        const char* what;
        Bytes message;
    };
    const Case dropped[] = {
        {"part 17", with(6, 0x10)},
        {"no leaf at the low byte", with(7, 0x7E)},
        {"an unknown high byte", with(5, 0x3F)},
        {"two data bytes for one", twoData},
        {"a bulk dump's kind", with(2, 0x00)},
        {"another model", with(4, 0x05)},
    };
    for (const Case& c : dropped) {
        EXPECT_EQ(receive(c.message), E_FAIL) << c.what;
        EXPECT_EQ(api->MAPI_getIndParam(47, 12, part, false, nullptr), 90) << c.what;
    }

    // A multi part's block is received in the multi state only.
    ASSERT_TRUE(api->changeMode(Mode::Voice));
    EXPECT_EQ(receive(volume), E_FAIL);
    EXPECT_EQ(api->MAPI_getIndParam(47, 12, part, false, nullptr), 90);
    ASSERT_TRUE(api->changeMode(Mode::Multi));
    EXPECT_EQ(receive(volume), S_OK);
    EXPECT_EQ(api->MAPI_getIndParam(47, 12, part, false, nullptr), sent);
}

} // namespace
