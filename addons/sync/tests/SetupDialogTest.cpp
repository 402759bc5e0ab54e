// The Setup dialog over the host's preferences store: what it shows of stored values, what OK
// writes into the store and the user's settings, and what Cancel, Close and Escape leave alone.
#include "addons/sync/tests/support/SyncHostFixture.h"
#include "console/memapi/MemAPIConstants.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

// Puts values into the host's live preferences, opens the Setup dialog on them, works its controls
// and checks two places afterwards: the live store through prefs() and the user's settings through
// stored(). Leaving by OK has to reach both, while the other ways out must reach neither. The
// dialog deletes itself when it closes, so tests that wait for its end watch it with a QPointer
// while events run.
class SetupDialog : public SyncHostFixture {
protected:
    // Opens the settings anew on each call. A key that was not written gives an invalid QVariant,
    // which tells "absent" from a stored 0.
    QVariant stored(int id) const {
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        return settings.value(QStringLiteral("/preferences/enum%1").arg(id));
    }
    // Fills the live store alone, so a value found in the settings later must have been written by
    // the dialog.
    void store(std::initializer_list<std::pair<int, int>> values) {
        for (const auto& [id, value] : values)
            prefs()->setProperty(id, value);
    }
};

TEST_F(SetupDialog, StoredValuesAreShownWithinTheControlsRangesAndOkWritesThemLimited) {
    store({{517, 7}, {518, 3}, {520, 0}, {540, 2}, {530, 1}, {531, 200}, {567, 1}});
    SetupWindow* dialog = openSetup();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SetupUpper::entryText(dialog->lstKnobMouseControl), QStringLiteral("Linear"));
    EXPECT_EQ(SetupUpper::entryText(dialog->lstSliderMouseControl), QStringLiteral("Relative"));
    EXPECT_EQ(SetupUpper::entryText(dialog->lstIncDecAction), QStringLiteral("Dec / Inc"));
    EXPECT_EQ(SetupUpper::entryText(dialog->lstStartupMode), QStringLiteral("Multi"));
    EXPECT_FALSE(dialog->btnKnobGuid->isChecked());
    EXPECT_TRUE(dialog->btnVelocityFix->isChecked());
    EXPECT_FALSE(dialog->btnVelocityFree->isChecked());
    // The stored 200 is already limited when shown, not first when OK writes it.
    EXPECT_EQ(dialog->txtVelocity->value(), 127);

    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // Compared with the values stored above, 517 comes back as 2 instead of 7, 531 as 127 instead
    // of 200 and 567 as 5 instead of 1. The rest were within range and return unchanged.
    const std::pair<int, int> written[] = {{517, 2}, {518, 3},   {520, 0}, {540, 2},
                                           {530, 1}, {531, 127}, {567, 5}};
    for (const auto& [id, value] : written) {
        SCOPED_TRACE(id);
        EXPECT_EQ(prefs()->getProperty(id).toInt(), value);
        EXPECT_EQ(stored(id).toInt(), value) << "not in the user's settings";
    }
    // The whole store goes, the panel's ids with it.
    EXPECT_TRUE(stored(560).isValid());
    // Neither 560 nor 0 was set by this test, so finding both shows that OK writes more than the
    // values it was given.
    EXPECT_TRUE(stored(0).isValid());
}

TEST_F(SetupDialog, ANewHostsStoreStartsWithWhatOkWrote) {
    store({{531, 42}, {567, 0}});
    SetupWindow* dialog = openSetup();
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    // The host's store reads its start values as the host does when it connects its ports.
    EditorIPrefsQuery next(nullptr);
    // Defaults go in first and the settings over them. The other order would wipe out what was
    // read.
    next.setDefaults();
    QSettings settings(QSettings::UserScope,
                       QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                       QLatin1String(J5VMemAPIConstants::kSettingsApplication));
    next.getDefaultPreferences(settings);
    EXPECT_EQ(next.getProperty(531).toInt(), 42);
    EXPECT_EQ(next.getProperty(567).toInt(), 0);
}

TEST_F(SetupDialog, CancelCloseAndEscapeStoreNothing) {
    store({{517, 1}, {531, 64}});
    for (const char* way : {"Cancel", "Close", "Escape"}) {
        SCOPED_TRACE(way);
        SetupWindow* dialog = openSetup();
        ASSERT_NE(dialog, nullptr);
        // Both controls are moved away from the stored 1 and 64, so a dialog that saved on the way
        // out would be noticed.
        dialog->lstKnobMouseControl->setValue(2);
        dialog->txtVelocity->setValue(10);
        QPointer<QWidget> gone(dialog);
        if (QLatin1String(way) == QLatin1String("Cancel"))
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
        else if (QLatin1String(way) == QLatin1String("Close"))
            QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        // Becomes null once the dialog is deleted, which may take a few events after the click.
        // Waiting also keeps two dialogs from being open at once.
        EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
        EXPECT_EQ(prefs()->getProperty(517).toInt(), 1);
        EXPECT_EQ(prefs()->getProperty(531).toInt(), 64);
        EXPECT_FALSE(stored(517).isValid());
    }
}

TEST_F(SetupDialog, ReturnAndEscapeWhileTheVelocityIsTypedActOnTheFieldOnly) {
    store({{531, 64}});
    SetupWindow* dialog = openSetup();
    ASSERT_NE(dialog, nullptr);
    QPointer<QWidget> alive(dialog);
    QTest::mouseDClick(dialog->txtVelocity, Qt::LeftButton);
    ASSERT_TRUE(dialog->txtVelocity->isEditing());
    // Fetched once and used for both edits below, so the control has to keep the same field
    // between them.
    QLineEdit* field = dialog->txtVelocity->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("12"));
    // What Escape runs.
    dialog->cancel();
    EXPECT_FALSE(dialog->txtVelocity->isEditing());
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // The typed 12 is dropped and the value from before the edit returns.
    EXPECT_EQ(dialog->txtVelocity->value(), 64);

    QTest::mouseDClick(dialog->txtVelocity, Qt::LeftButton);
    ASSERT_TRUE(dialog->txtVelocity->isEditing());
    field->setText(QStringLiteral("99"));
    // What Return and Enter run.
    dialog->enter();
    EXPECT_FALSE(dialog->txtVelocity->isEditing());
    EXPECT_TRUE(dialog->isVisible());
    // The first enter() passes the typed 99 to the control and ends the edit, but the store must
    // still hold 64.
    EXPECT_EQ(dialog->txtVelocity->value(), 99);
    EXPECT_EQ(prefs()->getProperty(531).toInt(), 64) << "Return while typing stored the dialog";
    // The second Return is OK.
    dialog->enter();
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    EXPECT_EQ(prefs()->getProperty(531).toInt(), 99);
}

TEST_F(SetupDialog, TheFrameAroundOkGlowsThroughItsTwentyStepsOnTheDialogsTimer) {
    SetupWindow* dialog = openSetup();
    ASSERT_NE(dialog, nullptr);
    const EnterFrameAnimation& glow = dialog->enterAnimation();
    for (int step = 1; step <= EnterFrameAnimation::kSteps; ++step) {
        // Sent by hand with the dialog's own timer id, so no real time has to pass. The loop
        // doesn't return to the event loop, so the real timer can't add steps in between.
        QTimerEvent tick(dialog->enterTimerId);
        QCoreApplication::sendEvent(dialog, &tick);
        // The count wraps at the end: after the twentieth tick 20 % 20 gives 0, the starting
        // picture.
        const int expected = step % EnterFrameAnimation::kSteps;
        ASSERT_EQ(glow.step(), expected);
        EXPECT_EQ(dialog->frameEnter->backgroundPixmap().toImage(),
                  glow.pictureOf(expected).toImage())
            << expected;
    }
    // Halfway through there is no picture at all, so the frame is gone at step 10 and whole at
    // step 0.
    EXPECT_TRUE(glow.pictureOf(10).isNull());
    EXPECT_EQ(glow.pictureOf(0).toImage(),
              QPixmap(QStringLiteral(":/img/kolq_bak_enter.png")).toImage());
}

} // namespace
