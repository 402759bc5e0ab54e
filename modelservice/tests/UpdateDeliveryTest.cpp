#include "modelservice/tests/support/ServedModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Words;

class UpdateDeliveryTest : public ServedModelFixture {
protected:
    // A view of the part's volume whose deliveries are logged under its part number.
    TestView& logged(int p) {
        TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), p);
        view.calls.clear();
        view.onProcess = [this, p](TestView&) { log.push_back(p); };
        return view;
    }
    // A view observing an address directly, as a view bound by number is.
    TestView& observing(short element, short param, short channel) {
        views.push_back(std::make_unique<TestView>(api, element, param, channel));
        views.back()->bind();
        return *views.back();
    }
    void settle() {
        runEventsUntil([] { return false; }, 50);
    }

    std::vector<int> log;
};

TEST_F(UpdateDeliveryTest, WhileDisabledALeafWaitsOnceAtItsLatestPosition) {
    logged(1);
    TestView& second = logged(2);
    ASSERT_EQ(api->MAPI_setUpdatesEnabled(false), S_OK);
    part(1).set(10, kVolume, false);
    part(2).set(20, kVolume, false);
    part(1).set(11, kVolume, false);
    part(1).set(12, kVolume, false);
    settle();
    EXPECT_THAT(log, IsEmpty());

    ASSERT_EQ(api->MAPI_setUpdatesEnabled(true), S_OK);
    EXPECT_THAT(log, ElementsAre(2, 1)); // delivered at once on the Qt thread
    EXPECT_EQ(second.calls[0].value, 20);
    EXPECT_EQ(api->MAPI_setUpdatesEnabled(true), E_FAIL);
    settle();
    EXPECT_THAT(log, ElementsAre(2, 1));
}

TEST_F(UpdateDeliveryTest, WhileDisabledEveryInsideValueChangeWaits) {
    TestView& mode = bind(QStringLiteral("00kEditorState/kMode"), 0);
    mode.calls.clear();
    api->MAPI_setUpdatesEnabled(false);
    api->MAPI_setIndParam(kEditorState, kMode, 0, 2, 0, IMemAPI::kPostNotify);
    api->MAPI_setIndParam(kEditorState, kMode, 0, 3, 0, IMemAPI::kPostNotify);
    EXPECT_THAT(mode.calls, IsEmpty());
    api->MAPI_setUpdatesEnabled(true);
    ASSERT_EQ(mode.calls.size(), 2u);
    EXPECT_EQ(mode.calls[1].value, 3);
}

TEST_F(UpdateDeliveryTest, AWaitingInsideValueOfChannelMinusOneArrivesOnChannel255) {
    TestView& anyChannel = observing(kEditorState, kAnyChannel, 255);
    api->MAPI_setUpdatesEnabled(false);
    api->MAPI_setIndParam(kEditorState, kAnyChannel, -1, 7, 0, IMemAPI::kPostNotify);
    api->MAPI_setUpdatesEnabled(true);
    EXPECT_EQ(anyChannel.calls.size(), 1u);
}

// An observer that changes another parameter while it is told of a waiting change starts an
// update of its own, which arrives like any other.
TEST_F(UpdateDeliveryTest, AChangeMadeWhileTheWaitingUpdatesAreDeliveredArrivesToo) {
    TestView& first = logged(1);
    logged(2);
    bool written = false;
    first.onProcess = [&](TestView&) {
        log.push_back(1);
        if (!written) {
            written = true;
            api->MAPI_setIndParam(kMultiPart, kVolume, 2, 77, 0, IMemAPI::kPostNotify);
        }
    };
    api->MAPI_setUpdatesEnabled(false);
    part(1).set(10, kVolume, false);
    part(3).set(30, kVolume, false);
    api->MAPI_setUpdatesEnabled(true);
    ASSERT_TRUE(runEventsUntil([&] { return log.size() >= 2; }));
    EXPECT_THAT(log, ElementsAre(1, 2));
    EXPECT_EQ(modelValue(2, kVolume), 77);
}

TEST_F(UpdateDeliveryTest, AnUpdateOfALeafWithoutAddressIsDropped) {
    // The address that an unknown leaf would be mistaken for.
    TestView& zero = bind(QStringLiteral("00kEditorState/kMode"), 0);
    zero.calls.clear();
    int unregistered = 0;
    api->updateLeaf(&unregistered, 3);
    api->MAPI_setUpdatesEnabled(false);
    api->updateLeaf(&unregistered, 3);
    api->MAPI_setUpdatesEnabled(true);
    settle();
    EXPECT_THAT(zero.calls, IsEmpty());
}

TEST_F(UpdateDeliveryTest, NothingIsDeliveredWhileClosingDown) {
    TestView& view = logged(4);
    std::thread model([this] { part(4).set(44, kVolume, false); });
    model.join();
    api->MAPI_closingDown(true);
    part(4).set(45, kVolume, false);
    settle();
    EXPECT_THAT(view.calls, IsEmpty());
}

TEST_F(UpdateDeliveryTest, SuspendedNotificationsArriveAtALaterTurnOfTheEventLoop) {
    TestView& view = logged(6);
    api->MAPI_suspendNotifications(true);
    part(6).set(66, kVolume, false);
    api->MAPI_suspendNotifications(false);
    EXPECT_THAT(view.calls, IsEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return !view.calls.empty(); }));
    EXPECT_EQ(view.calls[0].value, 66);
}

TEST_F(UpdateDeliveryTest, InformationSignalsAreQuietWhileIntermediateChangesAreIgnored) {
    TestView& view = logged(0);
    std::vector<TMemProxy*> shown;
    int hidden = 0;
    ModelServiceQObject* object = api->qself();
    QObject::connect(object, &ModelServiceQObject::showInformation,
                     [&](TMemProxy* proxy) { shown.push_back(proxy); });
    QObject::connect(object, qOverload<>(&ModelServiceQObject::hideInformation), [&] { ++hidden; });

    EXPECT_EQ(api->MAPI_showInformation(&view), S_OK);
    EXPECT_EQ(api->MAPI_hideInformation(), S_OK);
    api->MAPI_setIgnoreIntermediateChanges(true);
    EXPECT_EQ(api->MAPI_showInformation(&view), E_FAIL);
    EXPECT_EQ(api->MAPI_hideInformation(&view), E_FAIL);
    EXPECT_EQ(api->MAPI_hideInformation(), E_FAIL);
    EXPECT_THAT(shown, ElementsAre(&view));
    EXPECT_EQ(hidden, 1);
}

class UpdateDeliveryWithoutQtObjectTest : public UpdateDeliveryTest {
protected:
    UpdateDeliveryWithoutQtObjectTest() { withQtObject = false; }
};

TEST_F(UpdateDeliveryWithoutQtObjectTest, AChangeOnAnotherThreadReachesNoView) {
    TestView& view = logged(7);
    std::thread model([this] { part(7).set(70, kVolume, false); });
    model.join();
    settle();
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(api->MAPI_showInformation(&view), E_FAIL);

    part(7).set(71, kVolume, false); // the Qt thread is served at once
    EXPECT_EQ(view.calls.size(), 1u);
}

} // namespace
