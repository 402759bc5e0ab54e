/*
 * Checks how the proxy part of a view binds to an address, reads and writes one parameter, shows
 * or hides widgets and passes operations on to process. The fixture holds one view and the test
 * memory API behind it. A test acts on the view and then looks at either side: the calls the view
 * recorded, or the values and observers the API keeps. Changes are alerted from the test's own
 * thread, so their effect can be read right after the call.
 */
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "memapi/tests/support/ViewFixture.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <memory>

// A view class that answers the cast by the name "TMemProxy", as every view class does.
class NamedView : public QWidget, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
public:
    void process(const unsigned char*, int, unsigned int) override {}
    void connectMemAPI() override {}
};

namespace {

class MemProxyTest : public ViewFixture {
protected:
    // The view starts at element 1, param 2, channel 1, and is not connected yet.
    MemProxyTest() : ViewFixture(1, 2, 1) {}
    // Sets the flag a connected view carries and then registers it. Tests that need alerts or an
    // address list call this first.
    void connectView() {
        view->connected = true;
        view->connectMemAPI();
    }
};

TEST_F(MemProxyTest, AnAddressWithChannelMinusOneKeepsTheChannel) {
    // A channel of -1 means "leave it as it is", so the fixture's 1 stays. Channel 0 is a real
    // channel and replaces it.
    view->setMemAPIaddress(2, 3, -1);
    EXPECT_EQ(view->element(), 2);
    EXPECT_EQ(view->param(), 3);
    EXPECT_EQ(view->channel(), 1);
    view->setMemAPIaddress(2, 3, 0);
    EXPECT_EQ(view->channel(), 0);
}

TEST_F(MemProxyTest, ChangingTheAddressEndsTheObservation) {
    connectView();
    // Proves that the view was registered, and is the one call still counted at the end.
    ASSERT_TRUE(api->MAPI_memApiTaskObject(nullptr)->alertProxy(1, 2, 1));
    view->setMemAPIaddress(1, 3, 1);
    EXPECT_FALSE(view->connected);
    api->MAPI_memApiTaskObject(nullptr)->alertProxy(1, 2, 1);
    EXPECT_EQ(view->calls.size(), 1u);
}

TEST_F(MemProxyTest, TheAddressListHoldsTheBoundAddressOnly) {
    EXPECT_TRUE(view->getAddressList().isEmpty()); // not connected
    connectView();
    const QList<IMemAPI::TSingleAddress*> list = view->getAddressList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->element, 1);
    EXPECT_EQ(list[0]->channel, 1);
    EXPECT_EQ(list[0]->param, 2);
    // A change of address also ends the connection, so the list is as empty as before connecting.
    view->setMemAPIaddress(-1, 2, 1);
    EXPECT_TRUE(view->getAddressList().isEmpty());
}

TEST_F(MemProxyTest, InformationWritesTruncatedValuesAndReadsTheRange) {
    // Both signs are tried because the cut goes toward zero: -3.9 becomes -3, where rounding down
    // would give -4. The test API stores without a range check, so -3 is kept although the minimum
    // is 0.
    for (const auto& [written, stored] : {std::pair{3.9, 3}, std::pair{-3.9, -3}}) {
        EXPECT_TRUE(view->setInformation(written));
        EXPECT_EQ(api->MAPI_getIndParam(1, 2, 1, false, nullptr), stored);
    }
    // The start values differ from the expected answers, so a read that leaves one of them
    // unwritten is noticed.
    double value = 0, minimum = -1, maximum = -1;
    bool ok = false;
    EXPECT_TRUE(view->getInformation(value, minimum, maximum, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, -3.0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 127.0);

    view->setMemAPIaddress(1, 2, 1);
    // Written straight into the field, because setMemAPIaddress would take -1 as a request to keep
    // the channel.
    view->address.channel = -1;
    value = 42;
    EXPECT_FALSE(view->setInformation(5.0));
    EXPECT_FALSE(view->getInformation(value, minimum, maximum, ok));
    // A failed read leaves the caller's value alone.
    EXPECT_EQ(value, 42.0);
}

TEST_F(MemProxyTest, ApplyingTheConnectionShowsOrHidesTheView) {
    struct Case {
        const char* name;
        bool connected;
        bool keepVisible;
        bool visibleAfter;
    };
    const Case cases[] = {{"FE01Block/kVolume", true, false, true},
                          {"FE01Block/kVolume", false, false, false},
                          {"FE01Block/kVolume", false, true, true},
                          {"", false, false, true}};
    // Gives each case its own address, 2/0 to 2/3, and so its own observer key. The test API has
    // four params per element, so a fifth case would need another element.
    short param = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(param);
        TestView shown(api, 2, param, 0);
        shown.name = QString::fromLatin1(c.name);
        shown.keepVisible = c.keepVisible;
        shown.connected = c.connected;
        // A case that connects starts hidden and the others start visible, so a connected view can
        // only end up visible because applyConnection showed it.
        shown.setVisible(!c.connected);
        shown.applyConnection(0);
        EXPECT_EQ(shown.isVisible(), c.visibleAfter);
        // Only a connected view registers itself.
        EXPECT_EQ(api->MAPI_findObserver(IMemAPI::observerKey(2, param, 0), nullptr) != nullptr,
                  c.connected);
        ++param;
    }
}

TEST_F(MemProxyTest, TheEditStateAppliesOnlyWhenTheAPIAnswersIt) {
    QWidget widget;
    widget.setVisible(true);
    view->setWidgetShowState(&widget); // the base answers E_FAIL
    EXPECT_TRUE(widget.isVisible());
    EXPECT_TRUE(widget.isEnabled());

    // From here on the API answers S_OK with visible and enabled both false, and the widget
    // follows.
    api->editState = {false, false};
    view->setWidgetShowState(&widget);
    EXPECT_FALSE(widget.isVisible());
    EXPECT_FALSE(widget.isEnabled());
}

TEST_F(MemProxyTest, ADestroyedProxyHidesTheInformationItShows) {
    view->showInformation();
    EXPECT_TRUE(view->informationShown);
    // Taken before the reset. Afterwards the pointer is only compared, never followed.
    TMemProxy_vst_rack_qx* shown = view.get();
    EXPECT_EQ(api->informationCalls,
              (std::vector<std::pair<bool, TMemProxy_vst_rack_qx*>>{{true, shown}}));
    view.reset();
    EXPECT_EQ(api->informationCalls.back(), std::make_pair(false, shown));
}

TEST_F(MemProxyTest, ANamedAddressIsParsedWhenBoundAndOwnedByTheProxy) {
    view->setNamedAddress(QStringLiteral("2/3"));
    EXPECT_EQ(view->namedAddress(), QStringLiteral("2/3"));
    ASSERT_EQ(view->parsedAddress.count, 1);
    EXPECT_EQ(view->parsedAddress.entries[0].element, 2);
    EXPECT_EQ(view->parsedAddress.entries[0].param, 3);
    view->setNamedAddress(QStringLiteral("0/1")); // the earlier entries are freed
    EXPECT_EQ(view->parsedAddress.entries[0].element, 0);

    // A view without an API has nothing to parse the name with, so no entries appear.
    TestView unbound(nullptr, -1, -1, -1);
    unbound.setNamedAddress(QStringLiteral("2/3"));
    EXPECT_EQ(unbound.parsedAddress.count, 0);
}

TEST_F(MemProxyTest, CopyPasteAndResetsReachProcessWithTheirOperation) {
    QByteArray buffer;
    QDataStream stream(&buffer, QIODevice::ReadWrite);
    view->copyParameters(stream, 4);
    view->pasteParameters(stream, 5);
    view->reset2defaults(6);
    view->reset2AltDefaults(7);
    ASSERT_EQ(view->calls.size(), 4u);
    const int expected[] = {TMemProxyBasic_vst_rack_qx::kCopy, TMemProxyBasic_vst_rack_qx::kPaste,
                            TMemProxyBasic_vst_rack_qx::kReset,
                            TMemProxyBasic_vst_rack_qx::kResetAlternate};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(view->calls[i].operation, expected[i]);
        EXPECT_FALSE(view->calls[i].silent); // these are written back
    }
}

TEST_F(MemProxyTest, TheProxyPartAnswersTheCastByName) {
    NamedView named;
    QObject* object = &named;
    // QWidget is the first base, so the proxy part lies at another address than the object. Both
    // ways of casting must return that shifted pointer.
    EXPECT_EQ(qobject_cast<TMemProxy_vst_rack_qx*>(object),
              static_cast<TMemProxy_vst_rack_qx*>(&named));
    EXPECT_EQ(object->qt_metacast("TMemProxy"), static_cast<TMemProxy_vst_rack_qx*>(&named));
}

} // namespace

#include "MemProxyTest.moc"
