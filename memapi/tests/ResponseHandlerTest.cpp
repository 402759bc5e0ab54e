/*
 * Checks how a response handler sends a request and waits for its answer. The handler registers
 * with the API when constructed, and is gone from it after the wait or when destroyed. A wait ends
 * with a timeout, the code of the answer or the code of a failed send.
 */
#include "memapi/TResponseHandler.h"
#include "memapi/tests/support/TestMemAPI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class ResponseHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { api->initialize(); }
    void TearDown() override {
        api->terminate();
        api->Release();
    }

    TestMemAPI* api = new TestMemAPI;
};

TEST_F(ResponseHandlerTest, TimesOutWithoutAnAnswerAndRemovesItself) {
    TResponseHandler handler(*api);
    EXPECT_EQ(api->responseHandler, &handler);
    // With no request there is nothing to send, and the wait simply runs for its 20 milliseconds.
    EXPECT_EQ(handler.wait(nullptr, 0, 20), TResponseHandler::kTimeOut);
    EXPECT_EQ(api->responseHandler, nullptr);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(ResponseHandlerTest, AnAnswerDuringTheWaitEndsItWithItsCode) {
    // A code of 0 must end the wait just as 7 does. Each round needs a new handler, since a
    // finished wait removes it from the API.
    for (const int code : {0, 7}) {
        TResponseHandler handler(*api);
        const unsigned char request[] = {0xF0, 0x43, 0x30, 0xF7};
        // The answer blocks until the wait has begun, so it cannot be lost.
        std::thread answer([&handler, code] { handler.msgReceived(code); });
        EXPECT_EQ(handler.wait(request, 4, 10000), code);
        answer.join();
        ASSERT_FALSE(api->written.empty());
        EXPECT_EQ(api->written.back(), std::vector<unsigned char>(request, request + 4));
    }
}

TEST_F(ResponseHandlerTest, ASendFailureEndsTheWaitWithItsCode) {
    api->writeResult = E_FAIL;
    TResponseHandler handler(*api);
    const unsigned char request[] = {0xF0, 0xF7};
    // The limit lies well below the 10 second timeout, so a wait that ignored the failure would be
    // caught.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(handler.wait(request, 2, 10000), E_FAIL);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it waited";
    EXPECT_EQ(api->responseHandler, nullptr);
}

TEST_F(ResponseHandlerTest, AHandlerDestroyedWithoutWaitingLeavesTheAPI) {
    { TResponseHandler handler(*api); }
    EXPECT_EQ(api->responseHandler, nullptr);
}

} // namespace
