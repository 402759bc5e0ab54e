// The VSTi setup in the real host over a plug-in side of the DAW family with a host port list:
// how it lists the ports, finds stored choices again, settles two channels on one port, and
// what OK, Clear, Cancel and Auto hand to the plug-in and store.
#include "addons/sync/tests/support/ShortcutKeys.h"
#include "addons/sync/tests/support/SyncHostFixture.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/tests/support/FakeAudioDriver.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

using VstiWindow = SyncInitIEditorExtensions<::SetupVSTi>;
using Ports = std::vector<VSTiAudioPort::AudioPortInfo>;
using Outputs = std::vector<std::string>;

// One element per channel, index 0 for channel 1. An unassigned channel is handed over and stored
// as this text, not as an empty string, so the tests change single elements and compare whole
// vectors.
const Outputs kNoneConnected(16, "Not Assigned");

// Two instances of the instrument, out of order, among the host's own inputs.
const Ports kHostPorts = {
    {"Mic 1", "sys|capture_1"},
    {"KORAL-RACK QX 2 Main L", "qx2|main_l"},
    {"KORAL-RACK QX Main R", "qx|main_r"},
    {"Line;in", "sys|line"},
    {"KORAL-RACK QX Main L", "qx|main_l"},
    {"KORAL-RACK QX 1", "qx|out_1"},
};

class VstiSetupDialog : public SyncHostFixture {
protected:
    // The port list is filled before the plug-in side is handed to the editor. Tests that need
    // another list replace daw.audioPorts before they open the window.
    VstiSetupDialog() {
        daw.offersAudioPorts = true;
        daw.audioPorts = kHostPorts;
        api->MAPI_setVSTConnectInterface(&daw);
    }
    // The editor is closed and its deferred deletions are delivered while daw still exists. The
    // pointer to daw is then withdrawn, because daw is destroyed right after this body, before the
    // base fixture.
    ~VstiSetupDialog() override {
        ui->CS_closeEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        api->MAPI_setVSTConnectInterface(nullptr);
    }
    // Gives null when nothing opens or the window is of another type, so each test asserts on the
    // result before using it.
    VstiWindow* openVsti() { return dynamic_cast<VstiWindow*>(open(kSyncAddOnId, 5)); }
    void storeChannel(int channel, const char* identifier) {
        // Channels count from 1, so channel 1 is property 542 and channel 16 is property 557. This
        // sets the property in the running store alone; the user's settings file gets its value
        // when OK is pressed.
        prefs()->setProperty(541 + channel, QString::fromLatin1(identifier));
    }
    // Reads the sixteen properties back in channel order, so element 0 is channel 1 and the result
    // compares directly with what the plug-in side recorded.
    Outputs storedOutputs() const {
        Outputs stored;
        for (int n = 1; n <= 16; ++n)
            stored.push_back(prefs()->getProperty(541 + n).toString().toStdString());
        return stored;
    }
    static QVariant inUserSettings(int id) {
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        // For channel 1 the key is "/preferences/enum542". A key that was not written gives an
        // invalid QVariant, which tells "nothing stored" from a stored "Not Assigned".
        return settings.value(QStringLiteral("/preferences/enum%1").arg(id));
    }
    // The outputs a new editor instance connects when it starts in a host that lists ports:
    // its store reads the user's settings as the host's does, "Not Assigned" for none.
    static Outputs appliedByANewInstance(const Ports& ports) {
        // A separate store, filled with defaults and then from the settings file, so that only
        // what the dialog really saved can reach the new instance. Values held just in the
        // fixture's prefs() would not show up here.
        EditorIPrefsQuery store(nullptr);
        store.setDefaults();
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        store.getDefaultPreferences(settings);
        console_test::EditorInstance editor(&store);
        console_test::RecordingPluginSide plugin(VSTHostType::kHostTypeDAW);
        plugin.offersAudioPorts = true;
        plugin.audioPorts = ports;
        editor.api->MAPI_setVSTConnectInterface(&plugin);
        editor.api->MAPI_reflectionMidiAudioPortPreferences(false);
        // The plug-in is declared after the editor and so destroyed first; the editor is pointed
        // back at its standalone side before that, or it would keep a dangling pointer.
        editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
        // The last recorded call counts. If the plug-in was not asked to connect at all, the
        // result is an empty vector, which fails against a sixteen-element expectation instead of
        // passing as "none connected".
        Outputs applied =
            plugin.connectedOutputs.empty() ? Outputs() : plugin.connectedOutputs.back();
        // Empty names are turned into "Not Assigned" so that the result can be compared with the
        // same vectors as the dialog's own output.
        for (std::string& output : applied)
            if (output.empty())
                output = "Not Assigned";
        return applied;
    }
    // The popup holds its labels as one string separated by ";". The position in the split list is
    // the popup's value: 0 is "Not Assigned" and the ports follow from 1.
    static QStringList entries(const CVPopup* popup) {
        return popup->labels().split(QLatin1Char(';'));
    }
    static CVPopup* channel(SetupVSTi& dialog, int n) {
        return dialog.lstAudioInputPort[static_cast<std::size_t>(n - 1)];
    }

    // Records each set of outputs it is given in connectedOutputs, so the size of that vector
    // tells how often the dialog connected.
    console_test::RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
};

// The host lists the second instance before the first, and Main R before Main L. The popup puts
// the first instance's Main L, Main R and 1 ahead of the second's Main L, then the other ports as
// the host ordered them.
TEST_F(VstiSetupDialog, ThePopupsListTheInstrumentsPortsByInstanceThenTheHostsInItsOrder) {
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    const QStringList expected{
        QStringLiteral("Not Assigned"), QStringLiteral("KORAL-RACK QX Main L"),
        QStringLiteral("KORAL-RACK QX Main R"), QStringLiteral("KORAL-RACK QX 1"),
        QStringLiteral("KORAL-RACK QX 2 Main L"), QStringLiteral("Mic 1"),
        // A ";" in a name would split it into two entries: it is shown as ",".
        QStringLiteral("Line,in")};
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(entries(channel(*dialog, n)), expected) << n;
        EXPECT_EQ(channel(*dialog, n)->value(), 0);
    }
    EXPECT_TRUE(dialog->btnAuto->isVisible());
    // The port whose name holds ";" is chosen and stored like any other.
    channel(*dialog, 3)->setValue(6);
    // Value 6 is the seventh entry, "Line,in". Channel 3 is element 2 of the outputs and property
    // 544, and both must carry the host's identifier, not the label shown.
    dialog->btnOK->click();
    ASSERT_EQ(daw.connectedOutputs.size(), 1u);
    EXPECT_EQ(daw.connectedOutputs[0][2], "sys|line");
    EXPECT_EQ(prefs()->getProperty(544).toString(), QStringLiteral("sys|line"));
}

TEST_F(VstiSetupDialog, StoredIdentifiersAreFoundExactlyBeforeLoosely) {
    struct Case {
        const char* name;
        Ports host;
        const char* stored;
        // The expected popup value. Entry 0 is "Not Assigned", so the first host port is 1 and the
        // second is 2.
        int entry;
    };
    // In the first case both ports end in "in 3", so a loose search alone would stop at entry 1;
    // the exact identifier "new|in 3" has to lead to entry 2. The two empty cases differ only in
    // whether the host has a port with an empty identifier.
    const Case cases[] = {
        {"an exact match later wins over a loose one earlier",
         {{"A", "old|in 3"}, {"B", "new|in 3"}},
         "new|in 3",
         2},
        {"the part after the last | decides", {{"A", "x|y|in 3"}}, "other|in 3", 1},
        {"a trailing - 12 is read as 12", {{"A", "bus|in 12"}}, "in - 12", 1},
        {"and the other way round", {{"A", "bus|in - 12"}}, "in 12", 1},
        {"empty names nothing", {{"A", "in 1"}}, "", 0},
        {"empty finds an empty identifier", {{"A", "in 1"}, {"B", ""}}, "", 2},
        {"Not Assigned is entry 0", {{"A", "in 1"}}, "Not Assigned", 0},
        {"no match is Not Assigned", {{"A", "in 1"}}, "in 2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // List and stored choice are set before the window opens, and the window is deleted at the
        // end of each pass, so that every case is restored from scratch.
        daw.audioPorts = c.host;
        storeChannel(1, c.stored);
        VstiWindow* dialog = openVsti();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(channel(*dialog, 1)->value(), c.entry);
        closeAndDelete(dialog);
    }
}

// Channels 1 and 4 both restore to entry 1. Both popups keep showing it, but channel 1 turns red
// and loses the port when OK is pressed.
TEST_F(VstiSetupDialog, TwoChannelsRestoredOntoOnePortLeaveItToTheHigherAndOkResetsTheOther) {
    storeChannel(1, "qx|main_l");
    storeChannel(4, "qx|main_l");
    storeChannel(2, "qx|main_r");
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(channel(*dialog, 1)->value(), 1);
    EXPECT_EQ(channel(*dialog, 4)->value(), 1);
    EXPECT_EQ(entries(channel(*dialog, 1))[1], QStringLiteral("! KORAL-RACK QX Main L"));
    EXPECT_EQ(channel(*dialog, 1)->property("foregroundColor").value<QColor>(), QColor(255, 0, 0));
    for (int n : {2, 3, 4, 16}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(channel(*dialog, n)->property("foregroundColor").value<QColor>(),
                  QColor(204, 102, 0));
        // Every popup marks the ports other channels keep, and only those.
        const QStringList shown = entries(channel(*dialog, n));
        // Channel 4 keeps entry 1 and channel 2 keeps entry 2, so each sees its own port unmarked
        // and the other's marked. Channels 3 and 16 keep nothing and see both marked.
        EXPECT_EQ(shown[1].startsWith(QStringLiteral("! ")), n != 4);
        EXPECT_EQ(shown[2].startsWith(QStringLiteral("! ")), n != 2);
        EXPECT_EQ(shown[0], QStringLiteral("Not Assigned"));
        EXPECT_FALSE(shown[5].startsWith(QStringLiteral("! ")));
    }
    EXPECT_TRUE(pressKey(dialog, Qt::Key_Return));
    Outputs expected = kNoneConnected;
    expected[1] = "qx|main_r";
    expected[3] = "qx|main_l";
    ASSERT_EQ(daw.connectedOutputs.size(), 1u);
    EXPECT_EQ(daw.connectedOutputs[0], expected);
    EXPECT_EQ(storedOutputs(), expected);
    // The channel that lost the port is written out as "Not Assigned", so the conflict does not
    // come back from the settings. Channel 4 is property 545.
    EXPECT_EQ(inUserSettings(542).toString(), QStringLiteral("Not Assigned"));
    EXPECT_EQ(inUserSettings(545).toString(), QStringLiteral("qx|main_l"));
}

TEST_F(VstiSetupDialog, TheChannelChangedLastKeepsAPortAPickOfTheSameEntryIncluded) {
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    // Entry 5 is "Mic 1", identifier "sys|capture_1". Channel 6 takes it second and so keeps it at
    // first, which turns channel 5 red.
    channel(*dialog, 5)->setValue(5);
    channel(*dialog, 6)->setValue(5);
    EXPECT_EQ(channel(*dialog, 5)->property("foregroundColor").value<QColor>(), QColor(255, 0, 0));
    // The user picks the entry channel 5 already shows: it takes the port back.
    emit channel(*dialog, 5)->selected(5);
    EXPECT_EQ(channel(*dialog, 6)->property("foregroundColor").value<QColor>(), QColor(255, 0, 0));
    dialog->accept();
    ASSERT_EQ(daw.connectedOutputs.size(), 1u);
    EXPECT_EQ(daw.connectedOutputs[0][4], "sys|capture_1");
    EXPECT_EQ(daw.connectedOutputs[0][5], "Not Assigned");
}

TEST_F(VstiSetupDialog, ClearThenOkConnectsNothingAndClearThenCancelChangesNothing) {
    storeChannel(1, "qx|main_l");
    storeChannel(2, "qx|main_r");
    // Cancel goes first: it must leave the stored choices in place, and the second pass needs them
    // again. After OK they would be gone.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        VstiWindow* dialog = openVsti();
        ASSERT_NE(dialog, nullptr);
        QPointer<QWidget> window(dialog);
        // Channel 1 holds entry 1 here, so channel 3's list marks it. Without this check the
        // missing marks after Clear would prove nothing.
        ASSERT_TRUE(entries(channel(*dialog, 3))[1].startsWith(QStringLiteral("! ")));
        dialog->btnClear->click();
        // No channel keeps a port, so no list marks one.
        EXPECT_FALSE(entries(channel(*dialog, 3)).join(QString()).contains(QStringLiteral("! ")));
        (ok ? dialog->btnOK : dialog->btnCancel)->click();
        EXPECT_TRUE(runEventsUntil([&] { return window.isNull(); }));
        if (ok) {
            // A size of 1 also shows that the earlier pass with Cancel handed nothing to the
            // plug-in.
            ASSERT_EQ(daw.connectedOutputs.size(), 1u);
            EXPECT_EQ(daw.connectedOutputs[0], kNoneConnected);
            EXPECT_EQ(storedOutputs(), kNoneConnected);
        } else {
            EXPECT_TRUE(daw.connectedOutputs.empty());
            EXPECT_EQ(storedOutputs()[0], "qx|main_l");
        }
    }
}

TEST_F(VstiSetupDialog, AutoGivesTheFirstInstancesPortsToTheirChannels) {
    // A choice Auto has no port for. Channel 7 must end at 0, which shows that Auto replaces the
    // whole assignment instead of only filling gaps.
    storeChannel(7, "sys|capture_1");
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->btnAuto->isVisible());
    dialog->btnAuto->click();
    // Main L goes to channel 1, Main R to channel 2 and the port named 1 to channel 3. Entry 4
    // belongs to the second instance and stays unused.
    const int expected[16] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(channel(*dialog, n)->value(), expected[n - 1]) << n;
    // The ports Auto gave are marked in the other channels' lists, not in their own.
    EXPECT_TRUE(entries(channel(*dialog, 4))[1].startsWith(QStringLiteral("! ")));
    EXPECT_FALSE(entries(channel(*dialog, 1))[1].startsWith(QStringLiteral("! ")));
    dialog->accept();
    Outputs connected = kNoneConnected;
    connected[0] = "qx|main_l";
    connected[1] = "qx|main_r";
    connected[2] = "qx|out_1";
    ASSERT_EQ(daw.connectedOutputs.size(), 1u);
    EXPECT_EQ(daw.connectedOutputs[0], connected);

    // A new editor instance applies the stored choices to its plug-in.
    EXPECT_EQ(appliedByANewInstance(kHostPorts), connected);
}

TEST_F(VstiSetupDialog, AChoiceWithAnIdentifierBeyondAsciiIsAppliedAgainAtStart) {
    // UTF-8 bytes. The literal is split because a hex escape takes in every hex digit that
    // follows: the "c" of "ckweg" would otherwise become part of \xBC.
    const std::string input = "Eing\xC3\xA4nge|R\xC3\xBC"
                              "ckweg 1";
    daw.audioPorts = {{"Eing\xC3\xA4nge 1", input}};
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    channel(*dialog, 1)->setValue(1);
    dialog->accept();
    // A new editor instance finds the stored choice again in the host's list when it starts.
    Outputs expected = kNoneConnected;
    // Compared byte for byte, so the identifier must survive the way through the settings file and
    // back without a change of encoding.
    expected[0] = input;
    EXPECT_EQ(appliedByANewInstance(daw.audioPorts), expected);
    // And the dialog shows it chosen when it opens again.
    dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(channel(*dialog, 1)->value(), 1);
}

// The instrument on the network bus, whose audio driver names it as its second instance: the
// instance the bus port names is the one assigned. Made before the editor, which looks for the
// network's devices when it starts.
struct InstrumentOnTheBus {
    InstrumentOnTheBus() {
        network.addDevice(0x20, "KORAL-RACK QX", {100});
        // The driver entry carries the same id, 0x20, as the network device. That links the device
        // to the name with "(2)", while the device's own name has no instance number.
        driver.devices.push_back({0x20, "QD520V", "KORAL-RACK QX(2)", {}, {}, {}, 0});
    }
    console_test::FakeHBusNetwork network;
    console_test::FakeAudioDriver driver{true};
};

// The order of the bases matters: they are constructed from left to right, so the network and
// driver exist before the fixture makes its editor, and they outlive it on the way down.
class VstiSetupOnTheBus : public InstrumentOnTheBus, public VstiSetupDialog {};

TEST_F(VstiSetupOnTheBus, AutoTakesTheInstanceTheBusPortNames) {
    daw.audioPorts = {{"KORAL-RACK QX Main L", "qx|main_l"},
                      {"KORAL-RACK QX Main R", "qx|main_r"},
                      {"KORAL-RACK QX(2) Main L", "qx2|main_l"},
                      {"KORAL-RACK QX(2) Main R", "qx2|main_r"},
                      {"KORAL-RACK QX(2) 2", "qx2|out_2"}};
    prefs()->setProperty(521, 2);
    // The stored port refers to the device by its id, 0x20, and property 529 holds the driver's
    // name for it, the one that has "(2)" in it.
    prefs()->setProperty(527, QVariant::fromValue<qulonglong>(0x20));
    prefs()->setProperty(529, QStringLiteral("KORAL-RACK QX(2)"));
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    dialog->btnAuto->click();
    // Entries 1 and 2 are the first instance and are passed over. Main L and Main R of "(2)" are
    // entries 3 and 4. Its port 2 is entry 5 and goes to channel 4; channel 3 stays at 0 because
    // this instance has no port 1.
    const int expected[16] = {3, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(channel(*dialog, n)->value(), expected[n - 1]) << n;
}

TEST_F(VstiSetupDialog, AutoIsHiddenWhenTheRuleFindsNoPort) {
    daw.audioPorts = {{"Mic 1", "sys|capture_1"}, {"Mic 2", "sys|capture_2"}};
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnAuto->isVisible());
}

TEST_F(VstiSetupDialog, WithoutAHostListOkClosesAndStoresNothing) {
    // Only the flag is cleared; audioPorts is still filled. The dialog must therefore go by
    // whether the host offers a list, not by what the list holds.
    daw.offersAudioPorts = false;
    storeChannel(1, "qx|main_l");
    VstiWindow* dialog = openVsti();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnAuto->isVisible());
    QPointer<QWidget> window(dialog);
    dialog->btnOK->click();
    // Either a deleted or a merely hidden window counts as closed. The null check comes first,
    // since the guarded pointer may already be cleared.
    EXPECT_TRUE(runEventsUntil([&] { return window.isNull() || !window->isVisible(); }));
    EXPECT_TRUE(daw.connectedOutputs.empty());
    // The choice made for a host with a list is kept for the next time. The invalid settings value
    // shows that OK wrote nothing, not even the unchanged choice.
    EXPECT_EQ(storedOutputs()[0], "qx|main_l");
    EXPECT_FALSE(inUserSettings(542).isValid());
}

} // namespace
