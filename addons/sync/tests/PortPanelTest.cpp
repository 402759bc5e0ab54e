// The port and sync-direction panel over the in-process MIDI system, with an instrument as JACK's
// ALSA bridge presents it and the network's asynchronous plug-in: the verdict and warnings per
// port type, stored ports found by identity or by name, the layouts of the host kinds, and when
// saving takes the editor offline.
#include "addons/sync/SetupUpper.h"
#include "console/maps/EditorValues.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using namespace console_test;

// Writes port choices into the host's preferences, builds a SetupUpper on the editor's api, loads
// it and reads the verdict from its lists, buttons and warning labels. Tests that save then look
// at the preferences or at the editor's online state. Preferences, network device and editor are
// shared by all rounds of a test, while each round builds a new panel, so every round has to set
// again whatever the one before changed. The surroundings are declared ahead of the editor, which
// therefore starts with them in place and is destroyed before them.
class PortPanel : public ::testing::Test {
protected:
    // Runs once all members exist, so the renewed lists can include the bridged instrument and the
    // network device.
    PortPanel() { editor.renewPortLists(); }
    // The body runs before any member is destroyed, so the server is released while the editor and
    // its ports still exist.
    ~PortPanel() override { server->release(); }

    // Finds a port's identity by the name the bridge gives it. The 24 must match the number given
    // to the usb member, or the name belongs to no port.
    QUuid port(bool capture, int number) const {
        return editor.port(bridgedPortName(24, capture, number));
    }
    QString portName(bool capture, int number) const {
        return bridgedPortName(24, capture, number);
    }
    // Stores the detailed USB choice of the standalone host.
    void storeDetail(const QUuid& in4, const QString& in4Name, const QUuid& out1,
                     const QUuid& out4) {
        // Also selects type 1, detailed USB. A test that wants another type must write 573 after
        // this call.
        prefs.setProperty(573, 1);
        prefs.setProperty(574, identityText(in4));
        prefs.setProperty(576, in4Name);
        prefs.setProperty(570, identityText(out1));
        prefs.setProperty(572, out1.isNull() ? QString() : portName(false, 1));
        prefs.setProperty(575, identityText(out4));
        prefs.setProperty(577, out4.isNull() ? QString() : portName(false, 4));
    }
    int online() const {
        return editor.api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                                            false, nullptr);
    }

    // First, because Qt objects created by the later members need the application.
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    FakeHBusNetwork network;
    // On the network before the instance starts, which is when it looks for devices.
    FakeHBusNetwork::Device& device = network.addDevice(0x20, "KORAL-RACK QX", {100});
    BridgedUsbInstrument usb{24};
    // The editor is given a pointer to this store, so the store is declared before it and outlives
    // it.
    HostPreferences prefs;
    EditorInstance editor{&prefs};
};

TEST_F(PortPanel, TheVerdictAndWarningFollowThePortsOfTheChosenType) {
    struct Case {
        const char* name;
        int type;
        bool in4, out1, out4; // detailed USB ports assigned
        bool asyncHeld;       // hBus: the stored asynchronous port cannot be opened now
        bool enabled, hostWarning, portWarning;
    };
    // Output 4 decides the verdict while output 1 does not: without 4 the panel is disabled and
    // warns, without 1 it stays enabled and silent.
    for (const Case c :
         {Case{"detail complete", 1, true, true, true, false, true, false, false},
          Case{"detail without output 4", 1, true, true, false, false, false, false, true},
          Case{"detail with only output 1 unassigned", 1, true, false, true, false, true, false,
               false},
          Case{"hBus with its port", 2, false, false, false, false, true, false, false},
          Case{"hBus with its port held", 2, false, false, false, true, false, false, true}}) {
        SCOPED_TRACE(c.name);
        storeDetail(c.in4 ? port(true, 4) : QUuid(), c.in4 ? portName(true, 4) : QString(),
                    c.out1 ? port(false, 1) : QUuid(), c.out4 ? port(false, 4) : QUuid());
        // Follows storeDetail, which has just written type 1. In the other order the hBus rows
        // would be tested as USB.
        prefs.setProperty(573, c.type);
        prefs.setProperty(579, QVariant::fromValue<qulonglong>(0x20));
        prefs.setProperty(580, 1u); // the device's first port
        // Written in every round, false included, because the device is shared and would otherwise
        // stay held.
        device.ports.front()->heldElsewhere = c.asyncHeld;
        SetupUpper panel(nullptr, editor.api);
        panel.loadPrefsFromMemAPI();
        EXPECT_EQ(panel.portEnable, c.enabled);
        // isHidden and not isVisible: the panel itself is not shown, so isVisible would be false
        // for every label.
        EXPECT_EQ(!panel.lblMessage1->isHidden(), c.hostWarning);
        EXPECT_EQ(!panel.lblMessage2->isHidden(), c.portWarning);
        if (c.asyncHeld) {
            // A port that can't be opened keeps its entry, marked with "! " and drawn in red, so
            // the choice stays readable.
            EXPECT_TRUE(SetupUpper::entryText(panel.lstAsync).startsWith(QStringLiteral("! ")))
                << SetupUpper::entryText(panel.lstAsync).toStdString();
            EXPECT_EQ(panel.lstAsync->property("foregroundColor").value<QColor>(),
                      QColor(255, 0, 0));
        }
    }
}

TEST_F(PortPanel, AStoredPortIsFoundByNameAfterItsIdentityChangedAndByIdentityAfterItsName) {
    struct Case {
        const char* name;
        QUuid stored;
        QString storedName;
    };
    // The first row has the right name under a random identity, the second the right identity
    // under a name no port has. Either match alone must be enough.
    for (const Case& c : {Case{"new identity", QUuid::createUuid(), portName(true, 4)},
                          Case{"new name", port(true, 4), QStringLiteral("renamed port")}}) {
        SCOPED_TRACE(c.name);
        storeDetail(c.stored, c.storedName, port(false, 1), port(false, 4));
        SetupUpper panel(nullptr, editor.api);
        panel.loadPrefsFromMemAPI();
        const QStringList full =
            editor.api->MAPI_getMidiPortNameManager()->getUSBSortedRealPortNameList(false);
        // Guards the at() below, which must not be given an index beyond the list.
        ASSERT_LT(panel.lstInpPort4->value(), full.size());
        EXPECT_EQ(full.at(panel.lstInpPort4->value()), portName(true, 4));
        EXPECT_TRUE(panel.portEnable);
    }
    // Neither found: the stored port is remembered, chosen and not written back.
    storeDetail(QUuid::createUuid(), QStringLiteral("gone port"), port(false, 1), port(false, 4));
    SetupUpper panel(nullptr, editor.api);
    panel.loadPrefsFromMemAPI();
    EXPECT_EQ(SetupUpper::entryText(panel.lstInpPort4),
              QStringLiteral("! ") + editor.api->MAPI_getMidiPortNameManager()->getPortShortName(
                                         QStringLiteral("gone port")));
    // A port that is not there raises the first label, unlike the unassigned or held ports of the
    // test above, which raise the second.
    EXPECT_FALSE(panel.lblMessage1->isHidden());
    // Saving must leave both the identity and the name in place, so that a port that returns can
    // still be matched by either.
    const QVariant before = prefs.getProperty(574);
    panel.savePortPrefsToMemAPI();
    EXPECT_EQ(prefs.getProperty(574), before);
    EXPECT_EQ(prefs.getProperty(576).toString(), QStringLiteral("gone port"));
}

TEST_F(PortPanel, AnUnlistedAsynchronousPortFallsBackToThePortThisEditorHasTaken) {
    // Names device 0x99 and port 7, while the network holds device 0x20 alone, so neither can be
    // listed.
    const auto storeGone = [this] {
        prefs.setProperty(579, QVariant::fromValue<qulonglong>(0x99));
        prefs.setProperty(580, 7u);
        prefs.setProperty(581, QStringLiteral("gone port"));
    };
    // Holding no port, the editor's record names none: the stored port is remembered, not
    // replaced by "Not Assigned".
    prefs.setProperty(573, 2);
    storeGone();
    {
        SetupUpper panel(nullptr, editor.api);
        panel.loadPrefsFromMemAPI();
        EXPECT_EQ(SetupUpper::entryText(panel.lstAsync), QStringLiteral("! gone port"));
    }
    // The editor takes the device's port, then the stored one names a port not listed.
    prefs.setProperty(579, QVariant::fromValue<qulonglong>(0x20));
    // Type 2 is still set from above, so applying the preferences opens the port of device 0x20.
    prefs.setProperty(580, 1u);
    ASSERT_EQ(editor.api->MAPI_setPortsFromPreferences(false), S_OK);
    // Changes the preferences alone. The editor still holds the port it took, and the panel has to
    // fall back to that one.
    storeGone();
    SetupUpper panel(nullptr, editor.api);
    panel.loadPrefsFromMemAPI();
    std::uint64_t guid = 0;
    std::uint32_t portId = 0;
    // Turns the chosen list index back into device and port, which proves the choice itself and
    // not just its label.
    ASSERT_EQ(
        editor.api->MAPI_getAsyncDevGuidPortIdFromIndex(panel.lstAsync->value(), guid, portId),
        S_OK);
    EXPECT_EQ(guid, 0x20u);
    EXPECT_EQ(portId, 1u);
    EXPECT_TRUE(panel.portEnable);
}

TEST_F(PortPanel, AStoredPortTypeOutsideTheThreeLeavesThePanelAsBuilt) {
    // Valid ports are stored first, so the "No Assign" expected below shows that the load did not
    // take them over.
    storeDetail(port(true, 4), portName(true, 4), port(false, 1), port(false, 4));
    // One past the last known type: 0 is merged USB, 1 detailed USB and 2 hBus. It comes after
    // storeDetail, which writes 1.
    prefs.setProperty(573, 3);
    // The device number is out of range too, and its list must stay at 0.
    prefs.setProperty(0, 9);
    SetupUpper panel(nullptr, editor.api);
    panel.loadPrefsFromMemAPI();
    EXPECT_TRUE(panel.btnUSB->isChecked());
    EXPECT_FALSE(panel.btnUsbDetail->isChecked());
    EXPECT_EQ(panel.lstDeviceNumber->value(), 0);
    EXPECT_EQ(panel.lstInpPort4->labels(), QStringLiteral("No Assign"));
    EXPECT_FALSE(panel.portEnable);
    EXPECT_FALSE(panel.lblMessage2->isHidden());
}

TEST_F(PortPanel, SavingTakesTheEditorOfflineOnlyWhenTheConnectionChanged) {
    struct Case {
        const char* name;
        int switchTo; // 1 detailed USB, 2 hBus
        int online;
    };
    // Going from type 0 to 1 changes the stored type but reaches the same ports, so the editor
    // stays in step. Going to hBus changes the connection itself.
    for (const Case c : {Case{"merged to detailed, same ports", 1, EditorValues::kOnlineInStep},
                         Case{"USB to hBus", 2, EditorValues::kOnlineNone}}) {
        SCOPED_TRACE(c.name);
        prefs.setProperty(573, 0);
        prefs.setProperty(578, QStringLiteral("KORAL-R QX [24] KORAL-R QX"));
        SetupUpper panel(nullptr, editor.api);
        panel.loadPrefsFromMemAPI();
        // The merged port must have been recognised by its name, or the save below would write ids
        // for some other choice.
        ASSERT_EQ(panel.lstUSBPort->value(), 1);
        panel.savePrefsToMemAPI(); // the merged choice writes the detailed ids too
        // Put online by hand after the first save, so that the state read at the end is the work
        // of the second save alone.
        editor.api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                                     EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        // A new panel starts from what the first one saved, so its only difference from the store
        // is the switch made below.
        SetupUpper again(nullptr, editor.api);
        again.loadPrefsFromMemAPI();
        if (c.switchTo == 1)
            again.btnUsbDetail->setChecked(true);
        else
            again.btnHBUS->click();
        again.savePrefsToMemAPI();
        EXPECT_EQ(online(), c.online);
    }
}

TEST_F(PortPanel, EachHostKindHasItsLayout) {
    struct Case {
        VSTHostType::HostType kind;
        bool keyboard;
        int portTypeY, usbY, deviceY;
    };
    // Standalone and no host share their positions and differ in the keyboard port. In a DAW the
    // rows move up by 36, 15 and 29 pixels.
    for (const Case c : {Case{VSTHostType::kHostTypeStandalone, true, 61, 91, 75},
                         Case{VSTHostType::kHostTypeDAW, false, 25, 76, 46},
                         Case{VSTHostType::kHostTypeNone, false, 61, 91, 75}}) {
        SCOPED_TRACE(c.kind);
        RecordingPluginSide side(c.kind);
        // Set before the panel is built: no load follows, so the layout has to come from the
        // constructor.
        editor.api->MAPI_setVSTConnectInterface(&side);
        SetupUpper panel(nullptr, editor.api);
        EXPECT_EQ(!panel.lstKBInpPort->isHidden(), c.keyboard);
        EXPECT_EQ(panel.portTypeBackground->y(), c.portTypeY);
        EXPECT_EQ(panel.lstUSBPort->y(), c.usbY);
        EXPECT_EQ(panel.lstDeviceNumber->y(), c.deviceY);
        // The side is a local of this round, so the editor gets its lasting standalone side back
        // before the local is destroyed.
        editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
    }
}

TEST_F(PortPanel, TheDirectionRowsFollowTheirButtonsAndTheToggleFlipsThem) {
    SetupUpper panel(nullptr, editor.api);
    EXPECT_EQ(panel.textMasterDirection->text(), QStringLiteral("KORAL-RACK QX > PC"));
    panel.toggleMasterDirection();
    EXPECT_TRUE(panel.btnMasterQX->isChecked());
    EXPECT_EQ(panel.textMasterDirection->text(), QStringLiteral("PC > KORAL-RACK QX"));
    // Off, the arrow shows the grey frame; on, the bright one.
    const QImage right = QPixmap(QStringLiteral(":/img/kolq_nsw_set_icon_r.png")).toImage();
    // The picture holds two frames of 76 by 17 pixels, one above the other: grey from y 0, bright
    // from y 17.
    EXPECT_EQ(panel.labelMasterDirection->backgroundPixmap().toImage(), right.copy(0, 0, 76, 17));
    panel.btnMaster->setChecked(true);
    EXPECT_EQ(panel.labelMasterDirection->backgroundPixmap().toImage(), right.copy(0, 17, 76, 17));
    // A change of verdict is told once; the same verdict again tells nothing.
    int told = 0;
    QObject::connect(&panel, &SetupUpper::updatePortEnable, [&] { ++told; });
    // No port has changed since the panel was built, so the verdict is worked out again with the
    // same result and the signal must stay silent.
    panel.dataPortChanged();
    EXPECT_EQ(told, 0);
}

} // namespace
