// The road of one parameter change through the model service over the served parameter model:
// from a view's write to the instrument's bytes and every view of the parameter, and from a
// change of the model on another thread to the views on the Qt thread.
#include "cma/send/addresses/SX.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "modelservice/tests/support/ServedModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Words;
using krqx::test::Bytes;

// What the console passes as the origin of messages from the instrument.
constexpr unsigned int kFromConsole = 7;

Bytes partVolumeChange(unsigned char part, unsigned char value) {
    const unsigned char* address = CMA_vst_rack_qx::SX::MLT::MP_VOLUME;
    return krqx::test::makerMessage(0x10, {address[0], part, address[2], value});
}

class ParameterRoadTest : public ServedModelFixture {
protected:
    static void forget(std::initializer_list<TestView*> bound) {
        for (TestView* view : bound)
            view->calls.clear(); // the refresh at the end of binding
    }
};

TEST_F(ParameterRoadTest, AViewsWriteReachesTheInstrumentAndTheOtherViewsOfTheParameter) {
    TestView& writer = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    TestView& other = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    TestView& otherPart = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 4);
    ASSERT_TRUE(writer.connected && other.connected && otherPart.connected);
    forget({&writer, &other, &otherPart});
    bridge.clear();

    EXPECT_TRUE(writer.setInformation(90.0));

    EXPECT_EQ(modelValue(3, kVolume), 90);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(3, 90)));
    ASSERT_EQ(other.calls.size(), 1u);
    EXPECT_EQ(other.calls[0].operation, TMemProxy_vst_rack_qx::kChanged);
    EXPECT_EQ(other.calls[0].value, 90);
    EXPECT_EQ(other.calls[0].thread, application.thread());
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_THAT(otherPart.calls, IsEmpty());
}

TEST_F(ParameterRoadTest, AChangeOnAnotherThreadReachesTheViewsOnTheQtThread) {
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 5);
    TestView& otherPart = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 6);
    forget({&view, &otherPart});

    std::thread midi([this] {
        const Bytes message = partVolumeChange(5, 0x33);
        assistant->receiveSystemExclusive(static_cast<unsigned int>(message.size()), message.data(),
                                          kFromConsole, 0);
    });
    midi.join();
    EXPECT_EQ(modelValue(5, kVolume), 0x33);
    EXPECT_THAT(view.calls, IsEmpty()); // waiting for the Qt thread

    ASSERT_TRUE(runEventsUntil([&] { return !view.calls.empty(); }));
    EXPECT_EQ(view.calls[0].value, 0x33);
    EXPECT_EQ(view.calls[0].thread, application.thread());
    EXPECT_THAT(otherPart.calls, IsEmpty());
    EXPECT_THAT(bridge.sent, IsEmpty()); // what came from the instrument is not echoed
}

TEST_F(ParameterRoadTest, ChangesFromAnotherThreadWaitForOneCommitInTheirOrder) {
    std::vector<int> delivered;
    TestView& first = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 1);
    TestView& second = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 2);
    forget({&first, &second});
    first.onProcess = [&](TestView&) { delivered.push_back(1); };
    second.onProcess = [&](TestView&) { delivered.push_back(2); };
    int requests = 0;
    QObject::connect(api->qself(), &ModelServiceQObject::updateRequest, [&] { ++requests; });

    std::thread model([this] {
        part(2).set(20, kVolume, false);
        part(1).set(10, kVolume, false);
        part(2).set(21, kVolume, false); // waits once, behind the first part's change
    });
    model.join();
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(runEventsUntil([&] { return delivered.size() >= 2; }));
    runEventsUntil([] { return false; }, 50); // nothing more follows
    EXPECT_THAT(delivered, ElementsAre(1, 2));
    EXPECT_EQ(second.calls[0].value, 21);
}

} // namespace
