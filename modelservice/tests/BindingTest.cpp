/*
 * Checks how a view's named or numeric address becomes an observed element, param and channel when
 * the view is assigned to the service. Most tests bind a TestView, look at the address it resolved
 * to, then change a model part and count the calls that reach the view. Binding again, binding a
 * whole form and binding while closing down are covered too, each with its effect on the connected
 * flag. Clearing the recorded calls before a change keeps those made during binding out of the
 * count.
 */
#include "modelservice/tests/support/ServedModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::IsEmpty;
using namespace Words;

// Names whose parameter numbers are placeholders taken from the bound channel.
constexpr short kPartSelect = 30;

class BindingTest : public ServedModelFixture {
protected:
    void SetUp() override {
        ServedModelFixture::SetUp();
        // The negative numbers are placeholders, registered for each part's channel. By the cases
        // below, -1 becomes the bound channel, -2 the channel after it, and -1001 the bound
        // channel even where no window covers it: bound at 5 they give 5 and 6 for the first two,
        // and bound at 40 the last gives 40.
        for (const auto& [name, param] :
             {std::pair{"kFromChannel", -1}, std::pair{"kNextChannel", -2},
              std::pair{"kAnyWindow", -1001}})
            for (short c = 0; c < kPartCount; ++c)
                api->addInsideValMap(QStringLiteral("kPartSelect"), QString::fromLatin1(name),
                                     kPartSelect, static_cast<short>(param), c, 0, 1, 0);
    }
};

// The two hexadecimal digits before a block name choose the channel: FE keeps the bound one (3
// stays 3), FD takes the next (2 becomes 3) and 00 is channel 0 whatever was bound. FC is 252, or
// -4 as a signed byte, and comes through as -4. Four digits put a window's channel count first, so
// 04FE is a window of 4 channels; bound at 17, it gives 17 - 16 = 1.
TEST_F(BindingTest, PlaceholdersResolveToTheBoundChannel) {
    const struct {
        const char* name;
        int channel;
        IMemAPI::TSingleBaseAddress expected;
    } cases[] = {
        {"FEkMultiPartParam8/kVolume", 3, {kMultiPart, 3, kVolume}},
        {"FDkSystemQuickSetupParam8/kMidiSync", 2, {kQuickSetup, 3, kMidiSync}},
        {"00kEditorState/kMode", 9, {kEditorState, 0, kMode}},
        {"FCkMultiPartParam8/kVolume", 3, {kMultiPart, -4, kVolume}}, // left to the device API
        // The second window covers channels 16 to 19 and counts from its own start.
        {"FEkMultiPartParam8/kVolume;04FEkMultiPartParam8/kPan", 17, {kMultiPart, 1, kPan}},
        {"00kPartSelect/kFromChannel", 5, {kPartSelect, 0, 5}},
        {"00kPartSelect/kNextChannel", 5, {kPartSelect, 0, 6}},
        {"FEkMultiPartParam8/kVolume;0100kPartSelect/kAnyWindow", 40, {kPartSelect, 0, 40}},
    };
    for (const auto& c : cases) {
        const TestView& view = bind(QString::fromLatin1(c.name), c.channel);
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(view.connected);
        EXPECT_EQ(view.element(), c.expected.element);
        EXPECT_EQ(view.channel(), c.expected.channel);
        EXPECT_EQ(view.param(), c.expected.param);
    }
}

// The window covers channels 0 to 15, so 16 is the first one outside. The view loses its
// connection either way, but keepVisible spares it from being hidden.
TEST_F(BindingTest, AChannelOutsideEveryWindowHidesTheView) {
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 16);
    EXPECT_FALSE(view.connected);
    EXPECT_TRUE(view.isHidden());

    TestView& kept = *views.emplace_back(std::make_unique<TestView>(nullptr, -1, -1, -1));
    kept.keepVisible = true;
    kept.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    kept.show();
    api->MAPI_assignServer(&kept, 16);
    EXPECT_FALSE(kept.connected);
    EXPECT_FALSE(kept.isHidden());
}

// The two calls answer differently for -1, E_FAIL and S_OK, yet both leave the earlier binding to
// channel 2 in place.
TEST_F(BindingTest, ANegativeChannelChangesNothing) {
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 2);
    EXPECT_EQ(api->MAPI_assignServerChannel(&view, -1), E_FAIL);
    EXPECT_EQ(api->MAPI_assignServer(&view, -1), S_OK);
    EXPECT_TRUE(view.connected);
    EXPECT_EQ(view.channel(), 2);
}

// Binding twice to channel 2 must not leave a second registration behind: one left over would show
// as a call for part 2 after the move to channel 5.
TEST_F(BindingTest, BindingAgainObservesTheNewChannelOnly) {
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 2);
    api->MAPI_assignServer(&view, 2);
    api->MAPI_assignServer(&view, 5);
    view.calls.clear();
    part(2).set(22, kVolume, false);
    EXPECT_THAT(view.calls, IsEmpty());
    part(5).set(55, kVolume, false);
    ASSERT_EQ(view.calls.size(), 1u); // registered once
    EXPECT_EQ(view.calls[0].value, 55);
}

// A view bound again keeps the entries of its name; a new name is parsed and bound instead.
TEST_F(BindingTest, ABoundViewGivenAnotherNameIsBoundByTheNewName) {
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 2);
    api->MAPI_assignServer(&view, 3);
    EXPECT_EQ(view.param(), kVolume);
    EXPECT_EQ(view.channel(), 3);
    view.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kPan"));
    api->MAPI_assignServer(&view, 4);
    EXPECT_EQ(view.param(), kPan);
    EXPECT_EQ(view.channel(), 4);
    // An unknown name must also end the old binding, so the later change of kPan on part 4, which
    // the view observed until now, reaches nobody.
    view.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kNoSuchParameter"));
    api->MAPI_assignServer(&view, 4);
    EXPECT_FALSE(view.connected);
    view.calls.clear();
    part(4).set(70, kPan, false);
    EXPECT_THAT(view.calls, IsEmpty());
}

TEST_F(BindingTest, AViewBoundByNumberStaysBoundWhenBoundAgain) {
    TestView& view = *views.emplace_back(std::make_unique<TestView>(nullptr, -1, -1, -1));
    // The numeric address brings its own channel, 4, so the channel 0 given to MAPI_assignServer
    // doesn't matter to it. The second assignment must neither drop the binding nor register the
    // view twice.
    view.setMemAPIaddress(kMultiPart, kPan, 4);
    api->MAPI_assignServer(&view, 0);
    ASSERT_TRUE(view.connected);
    api->MAPI_assignServer(&view, 0);
    EXPECT_TRUE(view.connected);
    view.calls.clear();
    part(4).set(70, kPan, false);
    EXPECT_EQ(view.calls.size(), 1u);
}

TEST_F(BindingTest, AFormIsBoundSilentlyAndRefreshedOnceAtTheEnd) {
    QWidget form;
    std::vector<TestView*> children;
    for (const char* name : {"FEkMultiPartParam8/kVolume", "FEkMultiPartParam8/kPan"}) {
        // The form owns its children through setParent and deletes them, which is why they aren't
        // kept in views.
        auto* child = new TestView(nullptr, -1, -1, -1);
        child->setParent(&form);
        child->setNamedAddress(QString::fromLatin1(name));
        children.push_back(child);
    }
    int requests = 0;
    // A connection to a lambda without a context object runs directly inside the emit, so requests
    // is exact without an event loop.
    QObject::connect(api->qself(), &ModelServiceQObject::updateRequest, [&] { ++requests; });
    children[0]->onProcess = [&](TestView& v) {
        EXPECT_FALSE(v.signalsBlocked());
        EXPECT_FALSE(api->qself()->signalsBlocked());
    };

    EXPECT_EQ(api->MAPI_assignServer(&form, 6), S_OK);
    for (TestView* child : children) {
        EXPECT_TRUE(child->connected);
        EXPECT_EQ(child->channel(), 6);
        ASSERT_EQ(child->calls.size(), 1u);
        EXPECT_EQ(child->calls[0].operation, TMemProxy_vst_rack_qx::kChanged);
        EXPECT_TRUE(child->calls[0].silent); // a refresh is never written back
    }
    EXPECT_EQ(children[1]->calls[0].value, modelValue(6, kPan));
    EXPECT_EQ(requests, 0);
}

// Both calls answer S_OK although neither view gets connected. The name stays unparsed with no
// entries, while the numeric address still yields one entry whose count is kPartCount.
TEST_F(BindingTest, WhileClosingDownOnlyTheNumericAddressIsTaken) {
    TestView& named = *views.emplace_back(std::make_unique<TestView>(nullptr, -1, -1, -1));
    named.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    TestView& numeric = *views.emplace_back(std::make_unique<TestView>(nullptr, -1, -1, -1));
    numeric.setMemAPIaddress(kMultiPart, kPan, 4);
    api->MAPI_closingDown(true);
    EXPECT_EQ(api->MAPI_assignServer(&named, 1), S_OK);
    EXPECT_EQ(api->MAPI_assignServer(&numeric, 1), S_OK);
    EXPECT_FALSE(named.connected);
    EXPECT_EQ(named.parsedAddress.count, 0);
    EXPECT_FALSE(numeric.connected);
    ASSERT_EQ(numeric.parsedAddress.count, 1);
    EXPECT_EQ(numeric.parsedAddress.entries[0].count, kPartCount);
}

} // namespace
