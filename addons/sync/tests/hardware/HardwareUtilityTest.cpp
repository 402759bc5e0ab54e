// The Hardware Utility window in the host over the simulated instrument: each bound control sends
// its own parameter change while online and a value typed past a limit stops at it, the tune
// shows as a frequency, Store asks the instrument to keep its system settings only while online,
// the window closes itself when the editor stops being online and synchronised, and only Return
// or a click elsewhere in the window sends what is being typed into a field: Escape, the close
// button or the window closing over it drop the typing.
#include "addons/sync/hardware/Utility.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "testsupport/MidiText.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

using UtilityWindow = SyncInitIEditorExtensions<Utility_vst_rack_qx>;

constexpr short kSystemParam8 = 1, kMasterNoteShift = 2;
constexpr short kSystemQuickSetup = 5, kQuickSetupName = 1;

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
    // A click into the name field starts its edit, as in the active dialog.
    static void startNameEdit(QWidget* dialog, CNameEditor* name) {
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog->window()));
        QTest::mouseClick(name, Qt::LeftButton);
        ASSERT_TRUE(name->hasFocus());
        ASSERT_TRUE(name->isEditing());
    }
    // A double click on the value text opens its in-place entry; the entry's box, or null.
    static QLineEdit* startEntry(QWidget* dialog, CTextSlider* field) {
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog->window()))
            return nullptr;
        QTest::mouseDClick(field, Qt::LeftButton);
        QLineEdit* box = field->findChild<QLineEdit*>();
        return box != nullptr && box->isVisible() && box->hasFocus() ? box : nullptr;
    }
    // Quick setup q's name, stored at element 5 + q.
    QString quickSetupName(short setup) const {
        QString name;
        api->MAPI_getStringParam(static_cast<short>(kSystemQuickSetup + setup), kQuickSetupName, 0,
                                 name);
        return name;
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

TEST_F(HardwareUtility, EachControlSendsItsOwnParameterAndValuesClampAtTheLimits) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    // The system block's addresses: 00 00 nn for the system settings, 00 05 nn for the
    // sequencer's, 00 (60 + q) nn for quick setup q.
    struct Slider {
        const char* name;
        QAbstractSlider* control;
        Bytes address;
    };
    std::vector<Slider> sliders = {
        {"noteShift", dialog->noteShift, {0x00, 0x00, 0x01}},
        {"powerOnMode", dialog->powerOnMode, {0x00, 0x00, 0x1E}},
        {"basicReceiveChannel", dialog->basicReceiveChannel, {0x00, 0x00, 0x0A}},
        {"basicTransmitChannel", dialog->basicTransmitChannel, {0x00, 0x00, 0x0B}},
        {"midiSync", dialog->midiSync, {0x00, 0x05, 0x0B}},
        {"controllerReset", dialog->controllerReset, {0x00, 0x00, 0x06}}};
    struct Switch {
        const char* name;
        QAbstractButton* control;
        Bytes address;
    };
    std::vector<Switch> switches = {{"clockOut", dialog->clockOut, {0x00, 0x05, 0x0C}},
                                    {"bankSelect", dialog->bankSelect, {0x00, 0x00, 0x14}},
                                    {"programChange", dialog->programChange, {0x00, 0x00, 0x15}},
                                    {"localControl", dialog->localControl, {0x00, 0x00, 0x09}}};
    for (unsigned char q = 0; q < 3; ++q) {
        const Ui::utility::QuickSetup& setup = dialog->quickSetups[q];
        const auto middle = static_cast<unsigned char>(0x60 + q);
        sliders.push_back({"quick setup MIDI sync", setup.midiSync, {0x00, middle, 0x09}});
        switches.push_back({"quick setup local control", setup.localControl, {0x00, middle, 0x08}});
        switches.push_back({"quick setup clock out", setup.clockOut, {0x00, middle, 0x0A}});
        switches.push_back(
            {"quick setup arpeggio out", setup.arpMidiOutSwitch, {0x00, middle, 0x0B}});
    }
    // The one change the instrument heard, at its address with its data bytes.
    const auto heard = [&](const std::function<void()>& change) {
        instrument.forget();
        change();
        const auto got = heardBeforeMarker(instrument, *editorPair);
        std::vector<Bytes> changes;
        for (const Bytes& m : got.value_or(std::vector<Bytes>{}))
            if (m.size() > 8 && m[0] == 0xF0 && (m[2] & 0xF0) == 0x10)
                changes.push_back(m);
        return changes;
    };
    const auto expectOne = [](const std::vector<Bytes>& changes, const Bytes& address,
                              const Bytes& data) {
        ASSERT_EQ(changes.size(), 1u);
        const Bytes& m = changes.front();
        EXPECT_EQ(Bytes(m.begin() + 5, m.begin() + 8), address);
        EXPECT_EQ(Bytes(m.begin() + 8, m.end() - 1), data);
    };
    for (const Slider& each : sliders) {
        SCOPED_TRACE(each.name);
        QAbstractSlider* slider = each.control;
        ASSERT_GT(slider->maximum(), slider->minimum());
        const int target =
            slider->value() == slider->minimum() ? slider->minimum() + 1 : slider->minimum();
        expectOne(heard([&] { slider->setValue(target); }), each.address,
                  {static_cast<unsigned char>(target)});
    }
    for (const Switch& each : switches) {
        SCOPED_TRACE(each.name);
        QAbstractButton* button = each.control;
        const bool on = !button->isChecked();
        expectOne(heard([&] { button->click(); }), each.address, {static_cast<unsigned char>(on)});
    }

    // Typed past their limits, the note shift and the tune stop at them: +24 and -24
    // semitones, 466.8 Hz (2047, one nibble per data byte).
    struct Typed {
        CTextSlider* field;
        const char* text;
        Bytes address;
        Bytes data;
    };
    for (const Typed& typed :
         {Typed{dialog->textNoteShift, "99", {0x00, 0x00, 0x01}, {88}},
          Typed{dialog->textNoteShift, "-99", {0x00, 0x00, 0x01}, {40}},
          Typed{dialog->textTune, "999", {0x00, 0x00, 0x02}, {0x00, 0x07, 0x0F, 0x0F}}}) {
        SCOPED_TRACE(typed.text);
        expectOne(heard([&] {
                      QLineEdit* box = startEntry(dialog, typed.field);
                      ASSERT_NE(box, nullptr);
                      box->selectAll();
                      QTest::keyClicks(box, QLatin1String(typed.text));
                      QTest::keyClick(box, Qt::Key_Return);
                  }),
                  typed.address, typed.data);
    }
    EXPECT_EQ(dialog->labelTuneFreq->text(), QStringLiteral("466.8Hz"));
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

// Escape in a field being edited ends the edit, not the dialog: nothing typed reaches the
// instrument, and the next Escape closes the dialog, still without a store.
TEST_F(HardwareUtility, EscapeInAFieldBeingEditedDropsTheTypingAndSendsNothing) {
    UtilityWindow* dialog = openUtility();
    ASSERT_NE(dialog, nullptr);
    QPointer<QWidget> alive(dialog);
    CNameEditor* name = dialog->quickSetups[0].name;
    const QString storedName = name->text();
    const int storedShift = dialog->noteShift->value();

    instrument.forget();
    ASSERT_NO_FATAL_FAILURE(startNameEdit(dialog, name));
    QTest::keyClicks(name, QStringLiteral("ESC"));
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_FALSE(alive.isNull()) << "the dialog closed on the field's Escape";
    EXPECT_FALSE(name->isEditing());
    EXPECT_EQ(name->text(), storedName);

    QLineEdit* box = startEntry(dialog, dialog->textNoteShift);
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(alive.isNull()) << "the dialog closed on the entry's Escape";
    EXPECT_FALSE(dialog->textNoteShift->isEditing());
    EXPECT_EQ(dialog->noteShift->value(), storedShift);

    // Now the dialog's own Escape.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    const auto heard = heardBeforeMarker(instrument, *editorPair);
    ASSERT_TRUE(heard);
    for (const Bytes& m : *heard)
        EXPECT_FALSE(sendsData(m)) << "the instrument got " << krqx::testsupport::hexBytes(m);
}

// The dialog closing while a field is being edited (the instrument went silent) drops what was
// typed: the model keeps its values.
TEST_F(HardwareUtility, ClosingWhileAFieldIsEditedWritesNothingTyped) {
    const auto closeWhileTyping = [&](const std::function<QWidget*(UtilityWindow*)>& type) {
        setEditorValue(kEditorState, kOnline, kOnlineInStep);
        UtilityWindow* dialog = openUtility();
        ASSERT_NE(dialog, nullptr);
        QPointer<QWidget> alive(dialog);
        QWidget* typing = type(dialog);
        ASSERT_NE(typing, nullptr);
        ASSERT_TRUE(typing->hasFocus());
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    };
    const QString stored = quickSetupName(1);
    closeWhileTyping([&](UtilityWindow* dialog) -> QWidget* {
        CNameEditor* name = dialog->quickSetups[1].name;
        startNameEdit(dialog, name);
        QTest::keyClicks(name, QStringLiteral("XYZ"));
        return name;
    });
    EXPECT_EQ(quickSetupName(1), stored);

    const int shift = editorValue(kSystemParam8, kMasterNoteShift);
    closeWhileTyping([&](UtilityWindow* dialog) -> QWidget* {
        QLineEdit* box = startEntry(dialog, dialog->textNoteShift);
        if (box == nullptr)
            return nullptr;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("7"));
        return box;
    });
    EXPECT_EQ(editorValue(kSystemParam8, kMasterNoteShift), shift);
}

// What is being typed into a quick-setup name or the Note Shift entry reaches the instrument only
// when Return or a click elsewhere in the window finishes it. The close button clicked with the
// mouse drops it, although the button's press takes the focus from the field; so does Escape.
TEST_F(HardwareUtility, OnlyReturnOrAClickElsewhereSendsWhatIsBeingTyped) {
    struct Field {
        const char* what;
        // Starts an entry and types the row's own value into it (a value sent once is not sent
        // again); the widget typed into.
        std::function<QWidget*(UtilityWindow*, int)> type;
        std::function<bool()> changed;
    };
    const QString storedName = quickSetupName(2);
    const int storedShift = editorValue(kSystemParam8, kMasterNoteShift);
    const Field fields[] = {
        {"quick setup 3 name",
         [&](UtilityWindow* dialog, int row) -> QWidget* {
             CNameEditor* name = dialog->quickSetups[2].name;
             startNameEdit(dialog, name);
             name->selectAll();
             QTest::keyClicks(name, QStringLiteral("Typed %1").arg(row));
             return name;
         },
         [&] { return quickSetupName(2) != storedName; }},
        {"Note Shift",
         [&](UtilityWindow* dialog, int row) -> QWidget* {
             QLineEdit* box = startEntry(dialog, dialog->textNoteShift);
             if (box == nullptr)
                 return nullptr;
             box->selectAll();
             // Shown as -24..+24 around 64; the stored value is never typed.
             int typed = row + 1;
             if (typed == storedShift - 64)
                 typed = -typed;
             QTest::keyClicks(box, QString::number(typed));
             return box;
         },
         [&] { return editorValue(kSystemParam8, kMasterNoteShift) != storedShift; }},
    };
    struct End {
        const char* what;
        std::function<void(UtilityWindow*, QWidget*)> act;
        bool sends;
    };
    const End ends[] = {
        {"close button",
         [](UtilityWindow* d, QWidget*) { QTest::mouseClick(d->btnClose, Qt::LeftButton); }, false},
        {"Escape", [](UtilityWindow*, QWidget* typing) { QTest::keyClick(typing, Qt::Key_Escape); },
         false},
        {"Return", [](UtilityWindow*, QWidget* typing) { QTest::keyClick(typing, Qt::Key_Return); },
         true},
        {"a click on the tune knob",
         [](UtilityWindow* d, QWidget*) { QTest::mouseClick(d->tune, Qt::LeftButton); }, true},
    };
    int row = 0;
    for (const Field& field : fields) {
        for (const End& end : ends) {
            ++row;
            SCOPED_TRACE(std::string(field.what) + ", then " + end.what);
            UtilityWindow* dialog = openUtility();
            ASSERT_NE(dialog, nullptr);
            QPointer<QWidget> alive(dialog);
            instrument.forget();
            QWidget* typing = field.type(dialog, row);
            ASSERT_NE(typing, nullptr);
            ASSERT_TRUE(typing->hasFocus());
            end.act(dialog, typing);
            const auto heard = heardBeforeMarker(instrument, *editorPair);
            ASSERT_TRUE(heard);
            EXPECT_EQ(field.changed(), end.sends);
            std::string sent;
            for (const Bytes& m : *heard)
                if (sendsData(m))
                    sent += krqx::testsupport::hexBytes(m) + " ";
            EXPECT_EQ(!sent.empty(), end.sends) << sent;
            // A window that closed goes; one still open is closed as the user does.
            if (alive && !alive->isVisible())
                EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
            else if (alive)
                closeAndDelete(dialog);
            // Back to the stored values for the next row.
            api->MAPI_setStringParam(static_cast<short>(kSystemQuickSetup + 2), kQuickSetupName, 0,
                                     storedName);
            setEditorValue(kSystemParam8, kMasterNoteShift, storedShift);
        }
    }
}

} // namespace
