// The editor on a real PipeWire, as most Linux desktops run it: the simulated instrument presents
// its ports through PipeWire's bridge ("Midi-Bridge") in each of the forms the bridge names a USB
// instrument's ports in, and as JACK's a2j names them. The editor, a client of PipeWire's JACK
// library, finds the instrument by itself, its port popups tell each port apart within their
// width, and a whole receive brings the instrument's image over byte for byte; a choice made by
// hand finds the instrument again when it is plugged into another USB socket.
#include "addons/sync/SetupUpper.h"
#include "console/maps/EditorValues.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/JackUsbInstrument.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/PipeWireTestServer.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QSet>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using namespace console_test;
using namespace EditorValues;
using krqx::testsupport::PipeWireTestServer;

const std::string kSocket2 = "usb-0000:00:14-0-2";
const std::string kSocket3 = "usb-0000:00:14-0-3";

// One way the instrument's ports are named, and what the editor makes of it: the device's entry
// and the port popups' texts of input port 4 and output ports 1 and 4.
struct Naming {
    const char* what;
    BridgeNaming bridge;
    QString device;
    QString input4, output1, output4;
};

void PrintTo(const Naming& naming, std::ostream* out) {
    *out << naming.what;
}

const Naming kNamings[] = {
    {"PipeWire_LongName", BridgeNaming::pipeWire(BridgeNaming::longName(kSocket2)),
     "KORAL-R QX usb-0000:00:14-0-2", "KORAL-R QX usb-0000:00:14-0-2 In 4",
     "KORAL-R QX usb-0000:00:14-0-2 Out 1", "KORAL-R QX usb-0000:00:14-0-2 Out 4"},
    {"PipeWire_ShortName", BridgeNaming::pipeWire("KORAL-R QX"), "KORAL-R QX", "KORAL-R QX In 4",
     "KORAL-R QX Out 1", "KORAL-R QX Out 4"},
    {"PipeWire_CardNumber", BridgeNaming::pipeWire("KORAL-R QX 1"), "KORAL-R QX 1",
     "KORAL-R QX 1 In 4", "KORAL-R QX 1 Out 1", "KORAL-R QX 1 Out 4"},
    {"A2j", BridgeNaming::a2j(24), "KORAL-R QX [24]", "KORAL-R QX [24] In 4",
     "KORAL-R QX [24] Out 1", "KORAL-R QX [24] Out 4"},
};

// What one popup shows for each of its entries, as drawn in its field (a name too long for it is
// shortened in the middle).
QStringList shownEntries(CVPopup* popup) {
    const int chosen = popup->value();
    QStringList shown;
    for (int i = 0; i < popup->labelEntries().size(); ++i) {
        popup->setValue(i);
        shown.append(popup->shownText());
    }
    popup->setValue(chosen);
    return shown;
}

class InstrumentOverPipeWire : public ::testing::Test {
protected:
    InstrumentOverPipeWire() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }
    ~InstrumentOverPipeWire() override { server->release(); }

    // The standalone host's editor over the daemon, in voice mode, the instrument answering its
    // active sensing.
    std::unique_ptr<host_test::DeviceHost> connectedEditor() {
        auto host = std::make_unique<host_test::DeviceHost>(VSTHostType::kHostTypeStandalone);
        EXPECT_EQ(host->root->VST_MPConnect(), S_OK);
        SyncRounds::startInVoiceMode(*host->device());
        instrument.answersActiveSense = true;
        return host;
    }
    // The editor asks and the instrument hears it; the instrument's heartbeat reaches the
    // editor's model.
    bool talksBothWays(J5VIMemAPI_vst_rack_qx& api) {
        instrument.forget();
        const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        if (api.MAPI_writeMIDI(identityRequest, 6) != S_OK || !instrument.waitForMessages(1))
            return false;
        api.MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineNone, ~0u, IMemAPI::kPostNotify);
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
        return runEventsUntil([&] {
            return api.MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr) == kOnlineAnswers;
        });
    }

    // First: it points the process's JACK clients at the daemon, which must not change once
    // other threads may read the environment.
    PipeWireTestServer pipewire;
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    SimulatedInstrument instrument;
};

class EachNaming : public InstrumentOverPipeWire, public ::testing::WithParamInterface<Naming> {};

TEST_P(EachNaming, TheEditorFindsTheInstrumentTellsItsPortsApartAndReceivesItWhole) {
    const Naming& naming = GetParam();
    ASSERT_TRUE(pipewire.running());
    JackUsbInstrument usb(instrument, naming.bridge);
    auto host = connectedEditor();
    J5VIMemAPI_vst_rack_qx* api = host->device();
    // The names PipeWire gives JACK clients, as the transport lists them.
    CMidiPortNameManager* manager = api->MAPI_getMidiPortNameManager();
    manager->renew();
    const QString input4 =
        QString::fromStdString(naming.bridge.client + " " + naming.bridge.port(true, 4));
    ASSERT_TRUE(manager->getRealPortNameList(false).contains(input4))
        << manager->getRealPortNameList(false).join(QLatin1Char('|')).toStdString();

    // Found by itself, as the editor looks for the instrument when it starts.
    api->MAPI_reflectionMidiAudioPortPreferences(true);
    EXPECT_TRUE(api->MAPI_isEditorPortConnection());
    EXPECT_EQ(host->store()->getProperty(578).toString(), naming.device);

    SetupUpper panel(nullptr, api);
    panel.loadPrefsFromMemAPI();
    EXPECT_EQ(SetupUpper::entryText(panel.lstUSBPort), naming.device);
    EXPECT_TRUE(panel.portEnable);
    const struct {
        CVPopup* popup;
        QString chosen;
        const char* direction;
    } popups[] = {{panel.lstInpPort4, naming.input4, "In"},
                  {panel.lstOutPort1, naming.output1, "Out"},
                  {panel.lstOutPort4, naming.output4, "Out"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.chosen.toStdString());
        EXPECT_EQ(SetupUpper::entryText(p.popup), p.chosen);
        // The instrument's four ports of the popup's direction and nothing of the editor's own
        // (PipeWire numbers its second client in port names only), each drawn with its device,
        // direction and number: no two entries alike.
        const QStringList shown = shownEntries(p.popup);
        ASSERT_EQ(shown.size(), 5) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(shown.at(0), kNotAssignedPortName);
        for (int port = 1; port <= 4; ++port) {
            const QString text = shown.at(port);
            EXPECT_TRUE(text.startsWith(QStringLiteral("KORAL-R QX"))) << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral(" %1 %2").arg(p.direction).arg(port)))
                << text.toStdString();
        }
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size())
            << shown.join(QLatin1Char('|')).toStdString();
    }

    SyncRounds rounds(*api->MAPI_getAutoSyncManager(), instrument);
    rounds.editorImage();
    const std::vector<Bytes> editorVoice = rounds.voice();
    ASSERT_GT(editorVoice.size(), 2u);
    rounds.changeInstrument(editorVoice);
    const std::map<std::uint32_t, Bytes> instrumentsOwn = instrument.storedBlocks();
    const SyncOutcome received = rounds.run(J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice);
    EXPECT_EQ(received.endPercent, 100);
    EXPECT_TRUE(received.errors.empty());
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineInStep);
    // Sent back, the editor's image is the instrument's own.
    EXPECT_TRUE(rounds.editorImage() == instrumentsOwn);
}

INSTANTIATE_TEST_SUITE_P(PipeWire, EachNaming, ::testing::ValuesIn(kNamings),
                         [](const ::testing::TestParamInfo<Naming>& info) {
                             return std::string(info.param.what);
                         });

// The instrument chosen by hand in the panel, unplugged and plugged in elsewhere: in another USB
// socket, or (JACK's bridge) under another sequencer client number.
struct Move {
    const char* what;
    BridgeNaming before, after;
    QString deviceAfter;
};

void PrintTo(const Move& move, std::ostream* out) {
    *out << move.what;
}

const Move kMoves[] = {
    {"PipeWire_AnotherSocket", BridgeNaming::pipeWire(BridgeNaming::longName(kSocket2)),
     BridgeNaming::pipeWire(BridgeNaming::longName(kSocket3)), "KORAL-R QX usb-0000:00:14-0-3"},
    {"A2j_AnotherClient", BridgeNaming::a2j(24), BridgeNaming::a2j(28), "KORAL-R QX [28]"},
};

class EachMove : public InstrumentOverPipeWire, public ::testing::WithParamInterface<Move> {};

TEST_P(EachMove, AChoiceByHandFindsTheInstrumentWhereItIsNow) {
    const Move& move = GetParam();
    ASSERT_TRUE(pipewire.running());
    JackUsbInstrument usb(instrument, move.before);
    auto host = connectedEditor();
    J5VIMemAPI_vst_rack_qx* api = host->device();
    IPrefsQuery* prefs = host->store();
    QString chosen;
    {
        SetupUpper panel(nullptr, api);
        panel.loadPrefsFromMemAPI();
        ASSERT_EQ(panel.lstUSBPort->labelEntries().size(), 2);
        panel.lstUSBPort->setValue(1);
        chosen = SetupUpper::entryText(panel.lstUSBPort);
        ASSERT_TRUE(panel.savePrefsToMemAPI());
    }
    ASSERT_TRUE(api->MAPI_isEditorPortConnection());
    const QString storedInput = prefs->getProperty(576).toString();

    // Moved while the editor runs: it sees the system's ports change and goes to the
    // instrument where it is now.
    usb.leave();
    usb.renameWhileAway(move.after);
    ASSERT_TRUE(usb.arrive());
    EXPECT_TRUE(runEventsUntil([&] { return api->MAPI_isEditorPortConnection(); }));
    EXPECT_TRUE(talksBothWays(*api));
    {
        SetupUpper panel(nullptr, api);
        panel.loadPrefsFromMemAPI();
        EXPECT_EQ(SetupUpper::entryText(panel.lstUSBPort), move.deviceAfter);
        EXPECT_EQ(SetupUpper::entryText(panel.lstInpPort4), move.deviceAfter + " In 4");
        EXPECT_TRUE(panel.portEnable);
        EXPECT_TRUE(panel.lblMessage1->isHidden());
    }
    // The stored choice itself is left as it was made.
    EXPECT_EQ(prefs->getProperty(578).toString(), chosen);
    EXPECT_EQ(prefs->getProperty(576).toString(), storedInput);

    // Moved back while no editor runs: the next one finds the stored choice there, and keeps
    // it rather than choosing an instrument anew.
    std::vector<std::pair<int, QVariant>> stored;
    for (int id = 569; id <= 585; ++id)
        stored.emplace_back(id, prefs->getProperty(id));
    host.reset();
    usb.leave();
    usb.renameWhileAway(move.before);
    ASSERT_TRUE(usb.arrive());
    auto restarted = connectedEditor();
    for (const auto& [id, value] : stored)
        restarted->store()->setProperty(id, value);
    restarted->device()->MAPI_reflectionMidiAudioPortPreferences(true);
    EXPECT_TRUE(restarted->device()->MAPI_isEditorPortConnection());
    EXPECT_EQ(restarted->store()->getProperty(578).toString(), chosen);
    EXPECT_EQ(restarted->store()->getProperty(576).toString(), storedInput);
    EXPECT_TRUE(talksBothWays(*restarted->device()));
}

INSTANTIATE_TEST_SUITE_P(PipeWire, EachMove, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<Move>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
