/*
 * Checks the services the base memory API offers apart from parameters: error texts, associated
 * editors and devices, suspension, closing down, locking, the workspace, the blink timer and
 * signal connections. The test API stands in as the concrete class, and each test gets a new one
 * between initialize and terminate. The mutex exists only between those two calls, which one test
 * uses on purpose. Results come back as a status, mostly with an optional code pointer or output
 * arguments.
 */
#include "genericeditor/IPrefsQuery.h"
#include "memapi/tests/support/TestMemAPI.h"
#include "testsupport/QtTestApplication.h"

#include <QMdiArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

// The API's Qt object as a derived memory API makes one: a signal to connect to and the slot
// that the blink timer drives.
class ApiObject : public QObject {
    Q_OBJECT
public:
    int toggles = 0;
    int pings = 0;

signals:
    void updateUndoRedoStatus();

public slots:
    void toggleBlinkOnOffState() { ++toggles; }
    void ping() { ++pings; }
};

namespace {

// Preferences whose preference 0 holds a given value.
class FixedPreferences : public IPrefsQuery {
public:
    explicit FixedPreferences(int device) : device(device) {}
    // Any other id gives an invalid variant, so the device number is found only under 0.
    QVariant getProperty(int id) const override { return id == 0 ? QVariant(device) : QVariant(); }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int, const QVariant&) override { return 0; }
    int getClientInfo(IMPClientInfo**) override { return E_FAIL; }
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    int getDefaultPreferences(QSettings&) override { return 0; }
    int setDefaultPreferences(QSettings&) override { return 0; }
    int setClient(bool) override { return 0; }

private:
    int device;
};

class StdIMemAPITest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        api->initialize();
    }
    void TearDown() override {
        api->terminate();
        api->Release();
    }

    // Made with new, because the destructor is private and the object goes away through Release.
    TestMemAPI* api = new TestMemAPI;
};

TEST_F(StdIMemAPITest, TranslatesCodesIntoHexadecimalText) {
    struct Case {
        int code;
        const char* text;
    };
    // The digits are lower case and not padded, so 0 gives a single digit.
    for (const Case c : {Case{E_FAIL, "error code:0x80000008"}, Case{S_OK, "error code:0x0"},
                         Case{0x1AB, "error code:0x1ab"}}) {
        QString text;
        EXPECT_EQ(api->MAPI_translateErrorCode(c.code, &text), S_OK);
        EXPECT_EQ(text, QLatin1String(c.text));
    }
    // Without a place for the text the call fails.
    EXPECT_EQ(api->MAPI_translateErrorCode(E_FAIL, nullptr), E_FAIL);
}

TEST_F(StdIMemAPITest, RemembersOneEditorPerAddressAndIndex) {
    const QUuid mixer = QUuid::createUuid();
    const QUuid voice = QUuid::createUuid();
    EXPECT_EQ(api->MAPI_associateEditor(3, 12, -1, 0, mixer, 2), S_OK);
    EXPECT_EQ(api->MAPI_associateEditor(3, 12, -1, 1, voice, 5), S_OK);
    EXPECT_EQ(api->MAPI_associateEditor(3, 12, -1, 1, voice, 6), S_OK); // replaces

    struct Case {
        short element, param, channel;
        int index;
        QUuid editor;
        int kind;
    };
    // The last two rows are addresses nobody associated. Channel 1 does not match the stored -1,
    // so -1 is no wildcard here. The digits of 31 and 2 run together like those of 3 and 12, and
    // must still be a different address.
    for (const Case& c : {Case{3, 12, -1, 0, mixer, 2}, Case{3, 12, -1, 1, voice, 6},
                          Case{3, 12, 1, 0, QUuid(), 0}, Case{31, 2, -1, 0, QUuid(), 0}}) {
        // Filled with values no row expects, so an address without an editor must really write the
        // null id and kind 0. It still answers S_OK.
        QUuid editor = QUuid::createUuid();
        int kind = -7;
        EXPECT_EQ(
            api->MAPI_getAssociatedEditor(c.element, c.param, c.channel, c.index, editor, kind),
            S_OK);
        EXPECT_EQ(editor, c.editor) << c.element << ";" << c.param << ";" << c.channel;
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(StdIMemAPITest, AssociatesPortPairZeroAndKeepsADevicePreferenceBelowEight) {
    FixedPreferences seven(7);
    FixedPreferences nine(9);
    FixedPreferences wide(0x105);
    // The casts only supply two distinct addresses to compare. Nothing may be called through them.
    auto* proxy = reinterpret_cast<TMIDIProxyInOut*>(&seven);
    auto* services = reinterpret_cast<IClientServices*>(&nine);

    EXPECT_EQ(api->MAPI_associate(proxy, &seven, 0, services), S_OK);
    EXPECT_EQ(api->preference(), 7);
    // Port pair 1 is refused before anything is stored, so the proxy, the preferences and the 7
    // from the first call remain.
    EXPECT_EQ(api->MAPI_associate(nullptr, &nine, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(api->MAPI_ioProxy(0), proxy);
    EXPECT_EQ(api->MAPI_ioProxy(1), nullptr);
    EXPECT_EQ(api->MAPI_prefs(), &seven);
    EXPECT_EQ(api->MAPI_cs(), services);
    EXPECT_EQ(api->preference(), 7);

    EXPECT_EQ(api->MAPI_associate(proxy, &nine, 0, services), S_OK);
    // 9 is not below 8, so the preference falls back to 0.
    EXPECT_EQ(api->preference(), 0);
    EXPECT_EQ(api->MAPI_associate(proxy, &wide, 0, services), S_OK);
    // 0x105 is cut to 0x05 before the comparison, and 5 is below 8.
    EXPECT_EQ(api->preference(), 5); // the low byte
}

TEST_F(StdIMemAPITest, SuspensionsCountUpAndDownAndMayGoNegative) {
    EXPECT_EQ(api->MAPI_suspended(), E_FAIL);
    // Two releases with nothing suspended take the count from 0 to -2. The next two suspensions
    // only bring it back to 0, and the third makes it 1, which blocks.
    api->MAPI_suspendNotifications(false);
    api->MAPI_suspendNotifications(false);
    api->MAPI_suspendNotifications(true);
    api->MAPI_suspendNotifications(true);
    EXPECT_EQ(api->MAPI_blocked(), E_FAIL); // back at 0
    api->MAPI_suspendNotifications(true);
    EXPECT_EQ(api->MAPI_suspended(), S_OK);
    EXPECT_EQ(api->MAPI_blocked(), S_OK);
}

TEST_F(StdIMemAPITest, ClosingDownIsOneWay) {
    // The answer is the state after the call, so false works as a query.
    EXPECT_EQ(api->MAPI_closingDown(false), E_FAIL);
    EXPECT_EQ(api->MAPI_closingDown(true), S_OK);
    EXPECT_EQ(api->MAPI_closingDown(false), S_OK);
    EXPECT_EQ(api->MAPI_closingDown(false), S_OK);
}

TEST_F(StdIMemAPITest, LockingWorksOnlyWhileTheMutexExists) {
    EXPECT_EQ(api->MAPI_tryLock(), S_OK);
    EXPECT_EQ(api->MAPI_tryLock(), S_OK); // recursive
    api->MAPI_lock(false);
    api->MAPI_lock(false);
    // Needs another thread, because a recursive mutex would let this one in again even if it were
    // still locked.
    std::thread([this] {
        ASSERT_EQ(api->MAPI_tryLock(), S_OK) << "left locked";
        api->MAPI_lock(false);
    }).join();

    api->terminate();
    // Without the mutex lock has nothing to do and reports success, while tryLock cannot claim to
    // hold it and fails.
    EXPECT_EQ(api->MAPI_lock(true), S_OK);
    EXPECT_EQ(api->MAPI_tryLock(), E_FAIL);
    EXPECT_EQ(api->MAPI_suspendNotifications(true), S_OK);
    // TearDown terminates the API again, so it is brought back up first.
    api->initialize();
}

TEST_F(StdIMemAPITest, TheWorkspaceReadsNullOnceItIsGone) {
    int code = S_OK;
    EXPECT_EQ(api->MAPI_workspace(&code), nullptr);
    EXPECT_EQ(code, E_FAIL);
    auto* area = new QMdiArea;
    api->MAPI_setWorkspace(area);
    EXPECT_EQ(api->MAPI_workspace(&code), area);
    EXPECT_EQ(code, S_OK);
    delete area;
    // The API notices the deletion by itself: nobody reset the workspace. A null code pointer is
    // accepted.
    EXPECT_EQ(api->MAPI_workspace(nullptr), nullptr);
}

TEST_F(StdIMemAPITest, TheBlinkTimerIsSharedAndDrivesTheQtObject) {
    // On the heap, because terminate deletes the object given to setQtObject.
    auto* object = new ApiObject;
    api->setQtObject(object);
    bool blinkOn = true;
    int code = E_FAIL;
    QTimer* timer = api->MAPI_blinkingTimer(&blinkOn, &code);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(code, S_OK);
    EXPECT_FALSE(blinkOn);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 512);
    EXPECT_EQ(timer->parent(), object);
    // A second request returns the running timer and accepts null for both outputs.
    EXPECT_EQ(api->MAPI_blinkingTimer(nullptr, nullptr), timer);

    // Fires the timeout by name, so the test does not wait 512 milliseconds.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(object->toggles, 1);
    // terminate deletes the Qt object with its timer
}

TEST_F(StdIMemAPITest, ConnectsTheQtObjectBySignalAndSlotTexts) {
    auto* object = new ApiObject;
    api->setQtObject(object);
    ApiObject receiver;
    // Here the Qt object sends and the receiver gets the signal. The last argument connects with
    // true and disconnects with false.
    EXPECT_EQ(api->MAPI_signalSlot(SIGNAL(updateUndoRedoStatus()), &receiver, SLOT(ping()), true),
              S_OK);
    emit object->updateUndoRedoStatus();
    EXPECT_EQ(receiver.pings, 1);
    EXPECT_EQ(api->MAPI_signalSlot(SIGNAL(updateUndoRedoStatus()), &receiver, SLOT(ping()), false),
              S_OK);
    emit object->updateUndoRedoStatus();
    // Still 1, so the disconnect took effect.
    EXPECT_EQ(receiver.pings, 1);

    // The other direction: the receiver sends and the Qt object's slot runs.
    EXPECT_EQ(api->MAPI_slotSignal(SLOT(ping()), &receiver, SIGNAL(updateUndoRedoStatus()), true),
              S_OK);
    emit receiver.updateUndoRedoStatus();
    EXPECT_EQ(object->pings, 1);

    // An unknown signal and a missing partner are both reported as E_FAIL.
    EXPECT_EQ(api->MAPI_signalSlot(SIGNAL(noSuchSignal()), &receiver, SLOT(ping()), true), E_FAIL);
    EXPECT_EQ(api->MAPI_slotSignal(SLOT(ping()), nullptr, SIGNAL(updateUndoRedoStatus()), true),
              E_FAIL);
}

} // namespace

#include "StdIMemAPITest.moc"
