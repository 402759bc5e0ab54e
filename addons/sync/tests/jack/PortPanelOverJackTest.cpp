// The port and sync-direction panel over a real JACK server, with the simulated instrument
// behind JACK's ALSA bridge and an outside client beside it: what the merged popup lists, what
// choosing the instrument stores in each kind of host, and an instrument that is unplugged.
#include "addons/sync/SetupUpper.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <jack/jack.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace console_test;

// An outside JACK client with one MIDI port each way, one of them named with a ";".
class OutsideClient {
public:
    OutsideClient() {
        jack_status_t status{};
        client = jack_client_open("outside", JackNoStartServer, &status);
        if (client) {
            jack_port_register(client, "keys;left", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
            jack_port_register(client, "synth", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            jack_activate(client);
        }
    }
    ~OutsideClient() {
        if (client)
            jack_client_close(client);
    }
    jack_client_t* client = nullptr;
};

class PortPanelOverJack : public ::testing::Test, protected JackInstrumentSetup {
protected:
    PortPanelOverJack() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }

    // A host of the kind connected to the server; in a DAW the host offers the instrument's
    // output 1 as its MIDI output.
    std::unique_ptr<host_test::DeviceHost> connectedHost(VSTHostType::HostType kind) {
        auto host = std::make_unique<host_test::DeviceHost>(kind);
        host->plugInSide.offersMidiOutputs = true;
        host->plugInSide.midiOutputs = {{"outside:synth", "host-synth"},
                                        {bridgedPortName(24, false, 1).toStdString(), "host-24-1"}};
        EXPECT_EQ(host->root->VST_MPConnect(), S_OK);
        return host;
    }
    static QStringList entries(const CVPopup* popup) {
        return popup->labels().split(QLatin1Char(';'));
    }

    OutsideClient outside;
};

struct HostIds {
    VSTHostType::HostType kind;
    int merged;
    std::vector<int> members;    // written with the merged choice
    std::vector<int> otherKinds; // the other kind of host's ids, never written here
};

TEST_F(PortPanelOverJack, ChoosingTheInstrumentStoresItsMembersAndOpensThePortsInEachHost) {
    ASSERT_TRUE(jack.running());
    ASSERT_NE(outside.client, nullptr);
    for (const HostIds& c :
         {HostIds{VSTHostType::kHostTypeDAW, 526, {522, 523, 524, 525, 558, 12}, {578, 574, 575}},
          HostIds{VSTHostType::kHostTypeStandalone,
                  578,
                  {574, 575, 576, 577, 570, 572},
                  {526, 522, 523}}}) {
        SCOPED_TRACE(c.kind);
        auto host = connectedHost(c.kind);
        IPrefsQuery* prefs = host->store();
        for (int id : c.otherKinds)
            prefs->setProperty(id, QStringLiteral("other host"));
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        const QStringList merged = entries(panel.lstUSBPort);
        ASSERT_EQ(merged.size(), 2) << panel.lstUSBPort->labels().toStdString();
        EXPECT_EQ(merged.at(0), QStringLiteral("Not Assigned"));
        EXPECT_FALSE(merged.at(1).startsWith(QStringLiteral("! "))) << merged.at(1).toStdString();
        EXPECT_FALSE(panel.portEnable);

        panel.lstUSBPort->setValue(1);
        EXPECT_TRUE(panel.portEnable);
        EXPECT_TRUE(panel.savePrefsToMemAPI());
        EXPECT_EQ(prefs->getProperty(c.merged).toString(), merged.at(1));
        for (int id : c.members)
            EXPECT_FALSE(prefs->getProperty(id).toString().isEmpty()) << id;
        for (int id : c.otherKinds)
            EXPECT_EQ(prefs->getProperty(id).toString(), QStringLiteral("other host")) << id;
        EXPECT_TRUE(host->device()->MAPI_isEditorPortConnection())
            << "the chosen ports did not open";
    }
}

TEST_F(PortPanelOverJack, AnUnpluggedInstrumentIsRememberedUntouchedAndChosenAgainWhenBack) {
    ASSERT_TRUE(jack.running());
    auto host = connectedHost(VSTHostType::kHostTypeStandalone);
    IPrefsQuery* prefs = host->store();
    QString name;
    {
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        panel.lstUSBPort->setValue(1);
        name = SetupUpper::entryText(panel.lstUSBPort);
        panel.savePrefsToMemAPI();
    }
    const QVariant input4 = prefs->getProperty(574);
    usb.leave();
    {
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        const QString shown = SetupUpper::entryText(panel.lstUSBPort);
        EXPECT_EQ(shown, QStringLiteral("! ") + name);
        EXPECT_EQ(panel.lstUSBPort->property("foregroundColor").value<QColor>(), QColor(255, 0, 0));
        EXPECT_FALSE(panel.lblMessage1->isHidden()) << "no host-app warning";
        EXPECT_TRUE(panel.lblMessage2->isHidden());
        EXPECT_FALSE(panel.portEnable);
        panel.savePortPrefsToMemAPI();
        EXPECT_EQ(prefs->getProperty(578).toString(), name);
        EXPECT_EQ(prefs->getProperty(574), input4);
    }
    ASSERT_TRUE(usb.arrive());
    {
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        EXPECT_EQ(SetupUpper::entryText(panel.lstUSBPort), name);
        EXPECT_EQ(panel.lstUSBPort->value(), 1);
        EXPECT_TRUE(panel.portEnable);
    }
}

// The editor's own clients on the server: its two port pairs, each with a client for what it
// sends and one for what it receives. The server numbers a name asked for twice.
int editorClients(jack_client_t* asking) {
    int count = 0;
    for (int number = 0; number < 100; ++number)
        for (const char* in : {"", " In"}) {
            char suffix[8] = "";
            if (number > 0)
                std::snprintf(suffix, sizeof suffix, "-%02d", number);
            const std::string name = std::string("KORAL-RACK QX Editor") + suffix + in;
            if (char* uuid = jack_get_uuid_for_client_name(asking, name.c_str())) {
                jack_free(uuid);
                ++count;
            }
        }
    return count;
}

// With the instrument's ports open, the editor's clients carry ports of their own; none of them
// is offered in a list (the editor's output chosen as its input would loop), and opening and
// closing the panel opens no further client.
TEST_F(PortPanelOverJack, TheEditorsOwnPortsAreInNoListAndThePanelOpensNoClient) {
    ASSERT_TRUE(jack.running());
    ASSERT_NE(outside.client, nullptr);
    auto host = connectedHost(VSTHostType::kHostTypeStandalone);
    {
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        panel.lstUSBPort->setValue(1);
        ASSERT_TRUE(panel.savePrefsToMemAPI());
    }
    ASSERT_TRUE(host->device()->MAPI_isEditorPortConnection());
    const int clients = editorClients(outside.client);
    EXPECT_GE(clients, 2) << "the instrument's ports are open";
    CMidiPortNameManager* manager = host->device()->MAPI_getMidiPortNameManager();
    for (int round = 0; round < 2; ++round) {
        // What the panel has the host do as it opens, in a host with its client services.
        host->root->forceUpdatePortInformationForAll();
        SetupUpper panel(nullptr, host->device());
        panel.loadPrefsFromMemAPI();
        const QStringList inputs = manager->getRealPortNameList(false);
        for (const QStringList& list :
             {inputs, manager->getRealPortNameList(true), entries(panel.lstKBInpPort)})
            for (const QString& name : list)
                EXPECT_FALSE(name.startsWith(QStringLiteral("KORAL-RACK"))) << name.toStdString();
        // The list holds "Not Assigned" first and no empty entry.
        const QStringList shown = entries(panel.lstKBInpPort);
        EXPECT_EQ(shown.value(0), QStringLiteral("Not Assigned"));
        EXPECT_FALSE(shown.contains(QString())) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(), [](const QString& name) {
            return name.startsWith(QStringLiteral("outside keys"));
        })) << "an outside port is listed";
    }
    EXPECT_EQ(editorClients(outside.client), clients);
}

// The transport's port lists already end such a name at its ";"; the panel's entries stay one
// per port whatever the name holds, so the port chosen is the port stored.
TEST_F(PortPanelOverJack, APortNamedWithASemicolonStaysOneEntryAndTheChosenPortIsStored) {
    ASSERT_TRUE(jack.running());
    ASSERT_NE(outside.client, nullptr);
    auto host = connectedHost(VSTHostType::kHostTypeStandalone);
    CMidiPortNameManager* manager = host->device()->MAPI_getMidiPortNameManager();
    SetupUpper panel(nullptr, host->device());
    panel.loadPrefsFromMemAPI();
    const QStringList full = manager->getRealPortNameList(false);
    const int at =
        static_cast<int>(std::find_if(full.begin(), full.end(),
                                      [](const QString& n) {
                                          return n.startsWith(QStringLiteral("outside keys"));
                                      }) -
                         full.begin());
    ASSERT_LT(at, full.size()) << full.join(QLatin1Char('|')).toStdString();
    const QStringList shown = entries(panel.lstKBInpPort);
    ASSERT_EQ(shown.size(), manager->getPortNameList(false).size()) << "the entry split in two";
    EXPECT_FALSE(shown.at(at).contains(QLatin1Char(';'))) << shown.at(at).toStdString();
    panel.lstKBInpPort->setValue(at);
    // The ports after it keep their indexes: the one chosen is the one stored.
    panel.savePortPrefsToMemAPI();
    EXPECT_EQ(host->store()->getProperty(571).toString(), full.at(at));
    EXPECT_EQ(QUuid(host->store()->getProperty(569).toString()), manager->getPortGUID(at, false));
}

} // namespace
