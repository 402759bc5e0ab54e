// The Hardware Utility window in the host over the simulated instrument: its bound controls send
// the instrument parameter changes while online, the tune shows as a frequency, Store asks the
// instrument to keep its system settings only while online, and the window closes itself when
// the editor stops being online and synchronised.
#include "addons/sync/hardware/Utility.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

using UtilityWindow = SyncInitIEditorExtensions<Utility_vst_rack_qx>;

class HardwareUtility : public SyncDialogFixture {
protected:
    HardwareUtility() {
        api->MAPI_preventOpenSyncDialog(true);
        goOnline();
    }
    UtilityWindow* openUtility() {
        QAction* entry =
            menuAction(QStringLiteral("&File"), QStringLiteral("&Hardware Utility..."));
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr)
            return nullptr;
        entry->trigger();
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, 4, &window);
        return dynamic_cast<UtilityWindow*>(window);
    }
    // The parameter changes (1n) the instrument got.
    std::vector<Bytes> parameterChanges() {
        std::vector<Bytes> changes;
        for (const Bytes& m : instrument.messages())
            if (m.size() > 8 && m[0] == 0xF0 && (m[2] & 0xF0) == 0x10)
                changes.push_back(m);
        return changes;
    }
};

TEST_F(HardwareUtility, TheTuneShowsAsAFrequency) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->tune->maximum(), 2047);
    for (auto [value, text] :
         {std::pair{1024, "440.0Hz"}, {0, "414.7Hz"}, {2047, "466.8Hz"}, {1000, "439.4Hz"}}) {
        dialog->tune->setValue(value);
        EXPECT_EQ(dialog->labelTuneFreq->text(), QLatin1String(text)) << value;
    }
}

TEST_F(HardwareUtility, EveryBoundControlReachesTheInstrumentWhileOnline) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<const char*, QAbstractSlider*>> sliders = {
        {"noteShift", dialog->noteShift},
        {"tune", dialog->tune},
        {"powerOnMode", dialog->powerOnMode},
        {"basicReceiveChannel", dialog->basicReceiveChannel},
        {"basicTransmitChannel", dialog->basicTransmitChannel},
        {"midiSync", dialog->midiSync},
        {"controllerReset", dialog->controllerReset}};
    std::vector<std::pair<const char*, QAbstractButton*>> switches = {
        {"clockOut", dialog->clockOut},
        {"bankSelect", dialog->bankSelect},
        {"programChange", dialog->programChange},
        {"localControl", dialog->localControl}};
    for (int i = 0; i < 3; ++i) {
        const Ui::utility::QuickSetup& q = dialog->quickSetups[static_cast<std::size_t>(i)];
        sliders.emplace_back("quick setup MIDI sync", q.midiSync);
        switches.emplace_back("quick setup local control", q.localControl);
        switches.emplace_back("quick setup clock out", q.clockOut);
        switches.emplace_back("quick setup arpeggio out", q.arpMidiOutSwitch);
    }
    const auto sends = [&](const char* name, const std::function<void()>& change) {
        SCOPED_TRACE(name);
        const std::size_t before = parameterChanges().size();
        change();
        EXPECT_TRUE(runEventsUntil([&] { return parameterChanges().size() > before; }, 3000));
    };
    for (const auto& [name, each] : sliders) {
        QAbstractSlider* slider = each;
        ASSERT_GT(slider->maximum(), slider->minimum()) << name;
        sends(name, [slider] {
            slider->setValue(slider->value() == slider->minimum() ? slider->minimum() + 1
                                                                  : slider->minimum());
        });
    }
    for (const auto& [name, each] : switches) {
        QAbstractButton* button = each;
        sends(name, [button] { button->click(); });
    }
}

TEST_F(HardwareUtility, QuickSetupNamesTakeEightCharactersTrimmedOnBothSides) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    for (const Ui::utility::QuickSetup& q : dialog->quickSetups) {
        EXPECT_EQ(q.name->maxLength(), 8);
        EXPECT_EQ(q.name->trancateMode(), CNameEditor::TrancateBothSpaces);
    }
    EXPECT_EQ(dialog->quickSetups[2].name->property("namedAddress").toString(),
              QStringLiteral("0002kSystemQuickSetup/kName"));
}

TEST_F(HardwareUtility, StoreSendsTheSystemStoreOnlyWhileOnlineAndCloses) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        setEditorValue(kEditorState, kOnline, kOnlineInStep);
        UtilityWindow* dialog = openUtility();
        ASSERT_NE(dialog, nullptr);
        QPointer<QWidget> alive(dialog);
        if (!online) {
            // Going offline closes the window; Store on a new one while offline.
            setEditorValue(kEditorState, kOnline, kOnlineAnswers);
            EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
            dialog = openUtility();
            ASSERT_NE(dialog, nullptr);
            alive = dialog;
        }
        instrument.forget();
        dialog->btnStore->click();
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
        const Bytes store{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70, 0x00, 0x07, 0xF7};
        runEventsUntil([] { return false; }, 200);
        const std::vector<Bytes> got = instrument.messages();
        EXPECT_EQ(std::count(got.begin(), got.end(), store), online ? 1 : 0);
    }
}

TEST_F(HardwareUtility, TheInstrumentGoingSilentClosesTheWindowAndOnlineKeepsIt) {
    for (int state : {kOnlineAnswers, kOnlineNone}) {
        setEditorValue(kEditorState, kOnline, kOnlineInStep);
        UtilityWindow* dialog = openUtility();
        ASSERT_NE(dialog, nullptr);
        QPointer<QWidget> alive(dialog);
        dialog->onlineChanged(kOnlineInStep);
        QCoreApplication::processEvents();
        ASSERT_FALSE(alive.isNull());
        setEditorValue(kEditorState, kOnline, state);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); })) << state;
    }
}

TEST_F(HardwareUtility, EscapeClosesWithoutAStore) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    QPointer<QWidget> alive(dialog);
    instrument.forget();
    press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    for (const Bytes& m : instrument.messages())
        EXPECT_FALSE(m.size() == 9 && m[5] == 0x70 && m[7] == 0x07);
}

} // namespace
