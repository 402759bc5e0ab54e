// The blocking overlays over the host's main widget and the batch guard that sends a run of edits
// as one bulk, in the real editor host over the MIDI transport to the simulated instrument.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;

// Each test starts with a freshly opened window and an emptied message record, so a later count,
// or a message read from the front, covers only what the test itself caused. Most checks then pair
// an overlay or batch call on the window with what the instrument received.
class MainWindowOverlays : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        instrument.forget();
    }
    // The notifier serves only to turn a name into an address: part 3 gives
    // "03kMultiPartParam8/kVolume", padded to two digits, and its element, param and channel then
    // go into a plain write through the memory API.
    void setPartVolume(int part, int value) {
        QObject owner;
        const QString name =
            QStringLiteral("%1kMultiPartParam8/kVolume").arg(part, 2, 10, QChar('0'));
        CSimpleNotifier* at = CSimpleNotifier::Create(*api, &owner, name, 0, nullptr);
        api->MAPI_setIndParam(at->element(), at->param(), at->channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
    // The message a volume change of part sends, learnt from one made outside any batch.
    Bytes volumeMessageOf(int part, int value) {
        setPartVolume(part, value);
        EXPECT_TRUE(instrument.waitForMessages(1));
        const Bytes sent = instrument.messages().front();
        // The probe must not stay in the record, because the batch tests read messages from index
        // 0 on.
        instrument.forget();
        return sent;
    }
    // Whether message changes the same parameter as reference (any value).
    static bool sameAddress(const Bytes& message, const Bytes& reference) {
        // The last two bytes, the value and the end byte, are left out. Sizes are compared first,
        // so std::equal cannot run past the end of reference.
        return message.size() == reference.size() &&
               std::equal(message.begin(), message.end() - 2, reference.begin());
    }

    // A translucent pixmap holds its colour premultiplied: a unit or two of rounding.
    static bool near(const QColor& got, const QColor& want) {
        // For example, red 54 at alpha 51 is stored as 54 * 51 / 255 = 10.8, so 11, and reads back
        // as 11 * 255 / 51 = 55. Alpha itself is not scaled and must match exactly.
        return std::abs(got.red() - want.red()) <= 2 && std::abs(got.green() - want.green()) <= 2 &&
               std::abs(got.blue() - want.blue()) <= 2 && got.alpha() == want.alpha();
    }

    Window* window = nullptr;
};

TEST_F(MainWindowOverlays, EachOverlayCoversTheHostViewAndBlocksTheEditorsUntilItGoes) {
    struct Case {
        BlockingOverlay::Kind kind;
        // Null sends the case through waitBulk, so turn has to test the pointer before calling
        // through it.
        void (Window::*switchTo)(bool);
        QColor fill;
    };
    const Case cases[] = {
        {BlockingOverlay::Lock, &Window::selfLock, QColor(54, 181, 186, 153)},
        {BlockingOverlay::Job, &Window::selfJob, QColor(54, 181, 186, 153)},
        {BlockingOverlay::PleaseWait, nullptr, QColor(54, 181, 186, 51)},
    };
    // Both spies outlive the loop and are cleared at the end of each case, so the counts of 1
    // below hold per overlay.
    QSignalSpy locked(api->qself(), &J5VQObject::disableMenuBar);
    QSignalSpy unlocked(api->qself(), &J5VQObject::enableMenuBar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto turn = [&](bool on) {
            if (c.switchTo)
                (window->*c.switchTo)(on);
            else
                window->waitBulk(on);
        };
        // Switching on twice must count as one: still one locked menu bar signal. The doubled
        // switch-off below checks the same for the way back.
        turn(true);
        turn(true);
        ASSERT_TRUE(window->overlayOn(c.kind));
        QLabel* label = window->overlayLabel(c.kind);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), main);
        EXPECT_EQ(label->geometry(), QRect(QPoint(0, 0), main->size()));
        EXPECT_TRUE(label->isVisible());
        const QImage picture = label->pixmap().toImage();
        EXPECT_TRUE(near(picture.pixelColor(0, 0), c.fill))
            << picture.pixelColor(0, 0).name(QColor::HexArgb).toStdString();
        // The corner shows the bare fill; the centre must differ from it, which shows that
        // something is drawn over the fill there.
        EXPECT_FALSE(near(picture.pixelColor(picture.width() / 2, picture.height() / 2), c.fill));
        for (const QAction* action : window->actions())
            EXPECT_FALSE(action->isEnabled());
        EXPECT_EQ(locked.count(), 1);

        turn(false);
        turn(false);
        EXPECT_FALSE(label->isVisible());
        for (const QAction* action : window->actions())
            EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(unlocked.count(), 1);
        locked.clear();
        unlocked.clear();
    }
}

// The first action is disabled before any overlay comes, so it must stay disabled after the lock
// goes, while the last one, which the lock itself disabled, comes back. Enabling every action on
// release would break this.
TEST_F(MainWindowOverlays, OverlaysAreIndependentAndGiveBackOnlyWhatTheyDisabled) {
    QAction* already = window->actions().front();
    already->setEnabled(false);
    window->selfLock(true);
    // The second overlay comes and goes while the lock is up, and must take neither the lock nor
    // its label with it.
    window->waitBulk(true);
    window->waitBulk(false);
    EXPECT_TRUE(window->overlayOn(BlockingOverlay::Lock));
    EXPECT_TRUE(window->overlayLabel(BlockingOverlay::Lock)->isVisible());
    window->selfLock(false);
    EXPECT_FALSE(already->isEnabled());
    EXPECT_TRUE(window->actions().back()->isEnabled());
}

TEST_F(MainWindowOverlays, ABatchSendsNothingUntilItEndsThenSoloMuteAndTheEditBulk) {
    const Bytes volume = volumeMessageOf(3, 80);
    {
        // With false the batch starts without the please-wait overlay; it appears only when the
        // closing brace runs the destructor, which also starts the sending.
        Window::LateSynchronizer batch(window, false);
        setPartVolume(3, 90);
        EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    }
    EXPECT_TRUE(window->overlayOn(BlockingOverlay::PleaseWait));
    ASSERT_TRUE(instrument.waitForMessages(3));
    const auto got = instrument.messages();
    // Solo first, then the mute switches, then the first block of the multi's edit data.
    EXPECT_EQ(Bytes(got[0].begin() + 5, got[0].begin() + 8), (Bytes{0x64, 0x01, 0x00}));
    EXPECT_EQ(Bytes(got[1].begin() + 5, got[1].begin() + 8), (Bytes{0x64, 0x00, 0x00}));
    // The edit of part 3 travels inside the bulk, so no message may have the shape of a single
    // volume change, whatever its value.
    for (const Bytes& message : got)
        EXPECT_FALSE(sameAddress(message, volume));
}

TEST_F(MainWindowOverlays, AnAbortedOrOfflineBatchSendsNothingAndDropsTheWait) {
    const Bytes volume = volumeMessageOf(2, 60);
    {
        // With true the overlay is up from the start, so abort has something to take away as well
        // as a held edit to drop.
        Window::LateSynchronizer batch(window, true);
        EXPECT_TRUE(window->overlayOn(BlockingOverlay::PleaseWait));
        setPartVolume(2, 70);
        batch.abort();
    }
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    // The second batch runs while the editor is not online; goOnline below restores the connection
    // before the closing edit.
    setEditorValue(EditorValues::kEditorState, EditorValues::kOnline, EditorValues::kOnlineAnswers);
    { Window::LateSynchronizer batch(window, false); }
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    goOnline();
    // The first message the instrument gets is the edit made after both batches.
    setPartVolume(2, 71);
    ASSERT_TRUE(instrument.waitForMessages(1));
    // Messages arrive in the order they were sent, so finding the edit with 71 at the front shows
    // that neither batch sent anything before it.
    const Bytes first = instrument.messages().front();
    EXPECT_TRUE(sameAddress(first, volume));
    // sameAddress ignores the value, so it is checked here; a 70 would be the edit of the aborted
    // batch.
    EXPECT_EQ(first[first.size() - 2], 71);
}

// The suspensions nest: modeChanging(true) makes one, LateUpdater a second, its destructor goes
// back to one, and only modeChanging(false) brings zero and turns updates on again.
TEST_F(MainWindowOverlays, ModeChangesCountTheirUpdateSuspensions) {
    window->modeChanging(true);
    {
        Window::LateUpdater nested(window);
        EXPECT_FALSE(window->updatesEnabled());
    }
    EXPECT_FALSE(window->updatesEnabled());
    window->modeChanging(false);
    EXPECT_TRUE(window->updatesEnabled());
    // A release without a suspension must leave the count at zero. If it fell to -1, the next
    // modeChanging(true) would only reach zero and the window would go on updating.
    window->modeChanging(false);
    window->modeChanging(true);
    EXPECT_FALSE(window->updatesEnabled());
    window->modeChanging(false);
    EXPECT_TRUE(window->updatesEnabled());
}

} // namespace

namespace {

TEST_F(MainWindowOverlays, HidingTheWindowDropsEveryOverlayAndTakesThePanelOutAtOnce) {
    window->selectMultiPart(1);
    window->arpeggioLibrary(0);
    window->selfJob(true);
    window->waitBulk(true);
    // A QPointer turns null when its label is destroyed, so the checks below can tell a deleted
    // label from a hidden one.
    QPointer<QLabel> job = window->overlayLabel(BlockingOverlay::Job);
    QPointer<QLabel> wait = window->overlayLabel(BlockingOverlay::PleaseWait);
    window->hide();
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::Job));
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    EXPECT_FALSE(window->isSliding());
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    // Deferred deletes wait for the event loop, which this test does not run, so they are carried
    // out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(job.isNull());
    EXPECT_TRUE(wait.isNull());
    // The next switch-on makes a new label.
    window->selfJob(true);
    EXPECT_NE(window->overlayLabel(BlockingOverlay::Job), nullptr);
    window->selfJob(false);
}

} // namespace
