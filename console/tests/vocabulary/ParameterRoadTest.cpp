#include "console/tests/support/ConsoleFixture.h"

#include "memapi/tests/support/TestView.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace EditorValues;
using Bytes = std::vector<unsigned char>;

// The device memory API with its MIDI output recorded: what the model's send bridge hands to
// MAPI_writeMIDI is what would leave for the instrument.
class RecordingMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        written.emplace_back(bytes, bytes + length);
        return S_OK;
    }
    mutable std::vector<Bytes> written;
};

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

} // namespace
