// The instrument's ports as JACK presents a USB instrument: a client that stands for the ALSA
// bridge of JACK (a2jmidid) or of PipeWire presents them on a real jackd, the transport lists
// them, and the port-name manager pairs them into one device each.
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/CPortNameHost.h"
#include "platform/midi/MidiClient.h"
#include "testsupport/JackTestServer.h"
#include "transport/LinuxIMIDIPortAccessor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace krqx::testsupport;

class AccessorHost : public CPortNameHost {
public:
    explicit AccessorHost(IMIDIPortAccessor_vst_rack_qx* accessor) : accessor(accessor) {}
    IMIDIPortAccessor_vst_rack_qx* portAccessor() const override { return accessor; }
    VSTHostType::HostType hostType() const override { return VSTHostType::kHostTypeStandalone; }
    bool hostOutputPorts(QList<HostOutputPort>&) const override { return false; }
    IMIDIPortAccessor_vst_rack_qx* accessor;
};

// A bridge client with the instrument's four ports in both directions: the instrument's sources
// are the client's outputs ("capture"), its destinations the client's inputs ("playback").
std::unique_ptr<ChildProcess> presentBridge(JackTestServer& server, const std::string& client,
                                            const std::string& capture,
                                            const std::string& playback) {
    std::vector<std::string> argv{"/usr/bin/python3", testScriptFolder() + "/jack_midi_ports.py",
                                  client};
    for (int port = 1; port <= 4; ++port) {
        const std::string suffix = " KORAL-R QX MIDI " + std::to_string(port);
        std::string in = capture, out = playback;
        // '#' stands for the port's channel where the bridge numbers its ports.
        for (std::string* name : {&in, &out})
            if (const auto at = name->find('#'); at != std::string::npos)
                name->replace(at, 1, std::to_string(port - 1));
        argv.push_back("out:" + in + suffix);
        argv.push_back("in:" + out + suffix);
    }
    auto bridge = server.startClient(argv);
    const auto ready = bridge->readLine(std::chrono::seconds(20));
    EXPECT_TRUE(ready && *ready == "ready");
    return bridge;
}

TEST(BridgePortNamesTest, JackBridgesPairTheInstrumentsPorts) {
    JackTestServer server;
    ASSERT_TRUE(server.running());
    auto a2j =
        presentBridge(server, "a2j", "KORAL-R QX [24] (capture):", "KORAL-R QX [24] (playback):");
    auto pipewire = presentBridge(server, "Midi-Bridge", "KORAL-R QX 1:(capture_#)",
                                  "KORAL-R QX 1:(playback_#)");

    int argc = 1;
    char name[] = "bridge-port-names";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    auto* accessor = new LinuxIMIDIPortAccessor(
        QStringLiteral("krqx-tests"), QStringLiteral("bridge-port-names"),
        MidiSys_vst_rack_qx::openMidiClient(MidiSys_vst_rack_qx::BackendKind::Jack, "port names"));
    accessor->init();
    AccessorHost host(accessor);
    CMidiPortNameManager manager(host);
    manager.renew();

    EXPECT_EQ(manager.getMergedPortNameList(),
              QStringList({"Not Assigned", "KORAL-R QX 1", "KORAL-R QX [24]"}));
    const QStringList inputs = manager.getRealPortNameList(false);
    const QStringList outputs = manager.getRealPortNameList(true);
    EXPECT_EQ(inputs.value(manager.getInputPort4FromMergedPort(2)),
              "a2j KORAL-R QX [24] (capture): KORAL-R QX MIDI 4");
    EXPECT_EQ(outputs.value(manager.getOutputPort1FromMergedPort(2)),
              "a2j KORAL-R QX [24] (playback): KORAL-R QX MIDI 1");
    EXPECT_EQ(outputs.value(manager.getOutputPort4FromMergedPort(1)),
              "Midi-Bridge KORAL-R QX 1:(playback_3) KORAL-R QX MIDI 4");
    delete accessor;
}

} // namespace
