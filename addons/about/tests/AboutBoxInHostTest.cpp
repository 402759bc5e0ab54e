// The about add-on in the real editor host: its record and menu entry, the box's lines by the
// host the editor runs in, and what the box takes from the other editor windows while shown.
#include "addons/about/aboutAddOn.h"
#include "addons/about/aboutIEditorExtensions.h"
#include "addons/common/tests/support/AddOnHostFixture.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace addon_test;

namespace {

// Spelled out as text instead of taken from aboutAddOn::guid, so comparing it with the record's id
// also checks the byte order addOnRecordId produces.
const QUuid kAboutId(QStringLiteral("{b7e68a91-1308-f840-a182-1b9da8f14bd8}"));

// Hosts just the about add-on's library. The tests that need a running host open the box through
// its menu entry, as a user does, and don't call GP_create themselves.
class AboutBoxInHost : public AddOnHostFixture {
protected:
    AboutBoxInHost()
        : AddOnHostFixture({{QStringLiteral(KRQX_ABOUT_ADDON),
                             QStringLiteral("libvst_rack_qx_about_addon.so.1")}}) {}

    // Triggers the menu entry, then asks the host which window is open for the add-on's id and
    // editor index 1. The answer is null when the entry is missing, no window was reported or the
    // window has another type, so callers assert on it before using it.
    aboutIEditorExtensions* openFromMenu() {
        QAction* entry = menuAction(QStringLiteral("&Help"), QStringLiteral("&About"));
        if (entry == nullptr)
            return nullptr;
        entry->trigger();
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kAboutId, 1, &window);
        return dynamic_cast<aboutIEditorExtensions*>(window);
    }
};

// Talks to the add-on directly, without a host. GP_initialize is not called, so the test keeps to
// calls that need no client services: GP_create is tried with refused indexes alone.
TEST(AboutAddOnRecord, OneHelpEntryAndNothingForOtherIndexes) {
    // Made on the heap because the add-on's destructor is private. It starts with one reference,
    // so the single Release at the end deletes it and answers 0.
    IGenericEditorPluginInterface* addOn = new aboutAddOn;
    int result = -1;
    EXPECT_EQ(addOn->GP_editorCount(&result), 1);
    EXPECT_EQ(result, S_OK);
    TGP_Information* record = addOn->GP_inforamtion(1, &result);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(record->guid, kAboutId);
    ASSERT_NE(record->title, nullptr);
    EXPECT_EQ(*record->title, QStringLiteral("Help"));
    ASSERT_NE(record->menuPath, nullptr);
    EXPECT_EQ(*record->menuPath, QStringLiteral("&Help[/]&About"));
    EXPECT_EQ(record->shortcut, nullptr);
    EXPECT_EQ(record->menuOrder, 500);
    EXPECT_EQ(record->menuSubOrder, 200);
    EXPECT_EQ(record->flags, kGPReuseWindow);
    // Record and strings belong to the test until this call, so the fields have to be checked
    // before it.
    addOn->GP_releaseInformation(record);
    // The two neighbours of the one valid index, and a negative one.
    for (int index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        // Reset before each call: otherwise a call that wrote nothing would pass with the code
        // left by the previous one.
        result = -1;
        EXPECT_EQ(addOn->GP_inforamtion(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
        result = -1;
        EXPECT_EQ(addOn->GP_create(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
    }
    EXPECT_EQ(addOn->GP_extension(nullptr, &result), nullptr);
    EXPECT_EQ(addOn->Release(), 0u);
}

// Opens the box once per host type. "no host" expects the same as a DAW, because about::initialize
// singles out the standalone type and treats any other as a plug-in host.
TEST_F(AboutBoxInHost, TheLinesAndTheBackgroundFollowTheHost) {
    struct Case {
        const char* name;
        VSTHostType::HostType host;
        const char* version;
        bool trademark;
        const char* background;
    };
    for (const Case c :
         {Case{"DAW", VSTHostType::kHostTypeDAW, "KORAL-RACK QX Editor VST Ver.1.6.6", true,
               ":/img/kolq_bak_about.png"},
          Case{"no host", VSTHostType::kHostTypeNone, "KORAL-RACK QX Editor VST Ver.1.6.6", true,
               ":/img/kolq_bak_about.png"},
          Case{"standalone", VSTHostType::kHostTypeStandalone, "KORAL-RACK QX Editor Ver.1.6.6",
               false, ":/img/kolq_vst_standalone_bak_about.png"}}) {
        SCOPED_TRACE(c.name);
        console_test::RecordingPluginSide side(c.host);
        // Has to be in place before the box opens, because the box reads the host type while it is
        // being initialised.
        api->MAPI_setVSTConnectInterface(&side);
        aboutIEditorExtensions* box = openFromMenu();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), main);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->size(), QSize(1014, 655));
        // Equal minimum and maximum sizes mean the user can't resize the box.
        EXPECT_EQ(box->minimumSize(), box->maximumSize());
        EXPECT_EQ(box->labelVersion->text(), QLatin1String(c.version));
        EXPECT_EQ(box->labelCopyright->text(), QLatin1String(about::kRightsLine));
        EXPECT_EQ(box->labelPlugInInfo->text(),
                  c.trademark ? QLatin1String(about::kTrademarkLine) : QString());
        EXPECT_EQ(box->aboutBackground->backgroundPixmap().toImage(),
                  QPixmap(QLatin1String(c.background)).toImage());
        closeAndDelete(box);
        // side is a local of this round, so the API has to let go of it before the round ends or
        // it would keep a dangling pointer.
        api->MAPI_setVSTConnectInterface(nullptr);
    }
    // The two backgrounds differ, or the comparison above tells nothing.
    EXPECT_NE(QPixmap(QStringLiteral(":/img/kolq_bak_about.png")).toImage(),
              QPixmap(QStringLiteral(":/img/kolq_vst_standalone_bak_about.png")).toImage());
}

// With a null API, initialize returns right after the rights notice, so the other two lines keep
// the empty text they have from the form.
TEST_F(AboutBoxInHost, WithoutAMemoryApiOnlyTheRightsNoticeShows) {
    // Living on the stack works here because the box is never closed: its WA_DeleteOnClose
    // attribute would make Qt delete an object that was not made with new.
    aboutIEditorExtensions box(nullptr, nullptr);
    box.EX_postInitialize(nullptr);
    EXPECT_EQ(box.memapi(), nullptr);
    EXPECT_EQ(box.labelCopyright->text(), QLatin1String(about::kRightsLine));
    EXPECT_TRUE(box.labelVersion->text().isEmpty());
    EXPECT_TRUE(box.labelPlugInInfo->text().isEmpty());
}

// Follows one box from opening to Escape beside a second editor window, and checks what the box
// takes, what it leaves alone and what it gives back.
TEST_F(AboutBoxInHost, WhileShownTheBoxHasTheKeysOfTheOtherWindowsUntilEscapeClosesIt) {
    QWidget* other = openEffectWindow();
    ASSERT_NE(other, nullptr);
    auto* enabled = new QAction(other);
    other->addAction(enabled);
    // Already disabled when the box opens, so DialogModality doesn't list it and must not enable
    // it on hide.
    auto* disabledBefore = new QAction(other);
    disabledBefore->setEnabled(false);
    other->addAction(disabledBefore);
    KeyCounter keys;
    // Installed before the box opens. Qt calls the filter installed last first, so the box's own
    // filter gets each key ahead of this counter and can swallow it.
    other->installEventFilter(&keys);
    ASSERT_TRUE(watchNotes());
    goOnline();
    // Shows that notes get through before the box opens; without this, note 61 below would prove
    // little.
    ASSERT_TRUE(noteArrives(60));
    // The spies are made before the box opens, or they would miss the signals sent while it is
    // shown.
    QSignalSpy menuLocked(api->qself(), &J5VQObject::disableMenuBar);
    QSignalSpy menuUnlocked(api->qself(), &J5VQObject::enableMenuBar);
    QSignalSpy compareEnded(api->qself(), &J5VQObject::cancelCompare);
    QSignalSpy libraryClosed(api->qself(), &J5VQObject::cancelLibrary);

    aboutIEditorExtensions* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    // Turns null once the box is deleted, which the wait below watches for; the plain pointer
    // would just dangle.
    QPointer<QWidget> alive(box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(enabled->isEnabled());
    EXPECT_FALSE(disabledBefore->isEnabled());
    EXPECT_TRUE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(menuLocked.count(), 1);
    // The box leaves compare, the library panels and note input alone.
    EXPECT_EQ(compareEnded.count(), 0);
    EXPECT_EQ(libraryClosed.count(), 0);
    EXPECT_TRUE(noteArrives(61)) << "the box paused note input";
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(keys.presses, 0) << "the key reached the other window";

    // A second show changes nothing: one hide gives the menu bar back.
    QShowEvent again;
    QCoreApplication::sendEvent(box, &again);
    EXPECT_EQ(menuLocked.count(), 1);

    // Pressed while the event loop runs, as a user presses it: the box goes from that loop.
    QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabledBefore->isEnabled()) << "an action disabled before came back enabled";
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(menuUnlocked.count(), 1);
    // The same key press as before now arrives, so the box's filter is off the other window.
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(keys.presses, 1);
    api->MAPI_clearNoteOnCallback();
}

// Takes the other way out: click emits clicked, which is connected to dismiss. The unlocked menu
// bar at the end shows that this way gives it back too.
TEST_F(AboutBoxInHost, TheCloseButtonClosesTheBox) {
    aboutIEditorExtensions* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    QPointer<QWidget> alive(box);
    box->closeButton->click();
    // WA_DeleteOnClose deletes through the event loop, so the box is still there right after the
    // click and goes only when events run.
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
}

} // namespace
